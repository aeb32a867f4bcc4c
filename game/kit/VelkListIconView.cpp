#include "kit/VelkListIconView.h"

#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"

namespace velk {
namespace {

constexpr eng::Color3B kChosenTint{166, 166, 166};

}  // namespace

std::shared_ptr<VelkListIconView> VelkListIconView::create() {
    return createView<VelkListIconView>();
}

void VelkListIconView::addFile(const std::string& file) {
    setFileName(file);
    auto picture = eng::Sprite::create(file);
    picture->setName(kPictureName);
    addChild(picture);
    setAnchorPoint({0.5f, 0.5f});
    auto size = picture->getContentSize();
    setContentSize({size.width * kPictureMargin, size.height * kPictureMargin});
    picture->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    VelkLockManager::getInstance()->addIconLock(this);
}

void VelkListIconView::onClickEffect(bool selected) {
    if (auto picture = eng::findChild(self(), kPictureName))
        picture->setColor(selected ? kChosenTint : eng::Color3B::white());
}

}  // namespace velk
