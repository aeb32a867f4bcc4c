#include "kit/VelkListIconView.h"

#include <algorithm>

#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"

namespace velk {
namespace {

constexpr eng::Color3B kChosenTint{166, 166, 166};
constexpr const char* kMarkPicture = "common/chosen_mark.png";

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
    auto mark = eng::findChild(self(), kChosenMarkName);
    if (!mark && selected) {
        // Round the icon, as wide as its longer side, over the picture.
        mark = eng::Sprite::create(kMarkPicture);
        mark->setName(kChosenMarkName);
        const auto size = getContentSize(), picture = mark->getContentSize();
        if (picture.width > 0) mark->setScale(std::max(size.width, size.height) / picture.width);
        mark->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(mark, kChosenMarkZ);
    }
    if (mark) mark->setVisible(selected);
}

}  // namespace velk
