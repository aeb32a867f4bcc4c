#include "scenes/mask/MaskWaterDrops.h"

#include "actions/Actions.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "state/RandomDraw.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kFade = 0.5f;
constexpr float kDripTime = 1.0f;
constexpr float kDripFall = 100.0f;

// Each second the drip falls 100 units while it fades out, then jumps back to the drop's centre,
// opaque again.
void startDripping(eng::Node& drop) {
    auto drip = eng::Sprite::create("1hl/2/lianshi.png");
    auto size = drop.getContentSize();
    eng::Vec2 start{size.width / 2, size.height / 2};
    drip->setPosition(start);
    drop.addChild(drip);
    eng::Node* d = drip.get();
    drip->runAction(act::repeatForever(act::sequence(
        act::spawn(act::moveTo(kDripTime, start - eng::Vec2{0, kDripFall}), act::fadeTo(kDripTime, 0)),
        act::place(start), act::call([d] { d->setOpacity(255); }))));
}

}  // namespace

void MaskWaterDrops::wet(const eng::NodePtr& drops, eng::Vec2 at) {
    auto children = drops->getChildren();
    for (auto& drop : children) {
        if (drop->getOpacity() >= 2 || !VelkBaseView::getIsClickNode(drop.get(), at)) continue;
        drop->setScale(static_cast<float>(randomBelow(3) + 5) / 10.0f);
        // Raised before the fade starts, so the next move event cannot start a second fade or
        // drip.
        drop->setOpacity(2);
        drop->runAction(act::fadeTo(kFade, 255));
        if (drop->getName() == kFaceDrop) startDripping(*drop);
    }
}

void MaskWaterDrops::dry(MaskContext& context, eng::Vec2 at, bool sound) {
    auto children = eng::child(context.cat, "shuizhu")->getChildren();
    for (auto& drop : children) {
        if (drop->getOpacity() != 255 || !VelkBaseView::getIsClickNode(drop.get(), at)) continue;
        drop->setOpacity(254);
        drop->runAction(act::fadeTo(kFade, 1));
        if (sound) context.playEffect("shua.mp3");
        // Without this, the next wetting would add a second drip.
        if (drop->getName() == kFaceDrop) drop->removeAllChildren();
    }
}

}  // namespace velk
