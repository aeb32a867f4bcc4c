#include "minigames/ShuiGuoView.h"

#include <string>

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/VelkScreenManager.h"
#include "minigames/JieShuiGuoView.h"
#include "nodes/Sprite.h"
#include "state/RandomDraw.h"

namespace velk {

namespace act = eng::act;

void ShuiGuoView::onRun() {
    // Draws 9 and 10 are the bomb: one time in five.
    const int kind = static_cast<int>(randomBelow(10)) + 1;
    isZhaDan_ = kind > kFruitKinds;
    auto picture = eng::Sprite::create(
        isZhaDan_ ? std::string(kBombPicture) : "minigame/jieshuiguo/node" + std::to_string(kind) + ".png");
    picture->setName("shuiguo");
    const eng::Size size = picture->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setScale(VelkScreenManager::getScreenSmallScale());
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(picture);

    const auto window = eng::Director::instance().getWindowSize();
    const float w = size.width, h = size.height, sx = getScaleX(), sy = getScaleY();
    // The scale must be set by now, as the free width uses the scaled picture. With a window of
    // 960 and a picture 100 wide at scale 1, room is 860 and the centre lands between 50 and 909.
    const long room = static_cast<long>(window.width - w * sx);
    const float x = static_cast<float>(static_cast<long>(randomBelow(room) + w * 0.5f * sx));
    setPosition(x, h * 0.5f * sy + window.height);
    const float seconds = static_cast<float>(randomBelow(4) + 3);
    runAction(act::sequence(act::moveTo(seconds, {x, -h * 0.5f * sy}), act::call([this] { onDied(); })));
}

void ShuiGuoView::onDied() {
    // Leaving the game's list may release the piece, so it is held until its picture is removed.
    auto keep = self();
    if (auto* game = dynamic_cast<JieShuiGuoView*>(getParent())) game->removeShuiGuo(this);
    removeAllChildren();
}

}  // namespace velk
