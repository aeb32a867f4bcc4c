#include "scenes/play/KissEffect.h"

#include <string>

#include "actions/Actions.h"
#include "kit/NodePlace.h"
#include "kit/ToolTablePanelBase.h"
#include "layout/NodeLookup.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kSlide = 0.5f;
constexpr float kPulse = 0.5f;
constexpr float kAway = 500.0f;

void endKiss(const std::weak_ptr<eng::Node>& kiss, const std::weak_ptr<eng::Node>& room,
             const std::weak_ptr<eng::Node>& panel) {
    if (auto k = kiss.lock()) k->runAction(act::sequence(act::moveBy(kSlide, {kAway, 0}), act::removeSelf()));
    // The hearts were added to the room, so that is where they are taken from.
    if (auto r = room.lock()) r->removeChildByTag(KissEffect::kHeartsTag);
    VelkSoundManager::getInstance()->onStopLoopEffect(std::string(KissEffect::kSound));
    if (auto p = panel.lock()) ToolTablePanelBase::growBack(*eng::childAtPath(p, "tool/tool5/mouth"), 1.0f);
}

}  // namespace

void KissEffect::onPickedUp(PlayContext& context) const {
    PlayReachEffect::onPickedUp(context);
    auto hand = eng::childAtPath(context.getPanelLayout(), "tool/tool5/tishi");
    hand->stopAllActions();
    hand->setVisible(false);
}

void KissEffect::onLetGo(PlayContext& context) const {
    if (!context.cat) return;
    if (auto hearts = eng::findChild(context.cat, "heart"); hearts && hearts->getChildrenCount() > 0)
        hearts->removeAllChildren();
}

void KissEffect::onReached(PlayContext& context) const {
    const auto& room = context.cat;
    auto copy = context.getCopy();
    if (!room || !copy) return;
    auto kiss = eng::Sprite::create("2HD/1/dh1.png");
    kiss->setPosition(positionIn(*room, *copy));
    room->addChild(kiss);
    auto mark = eng::child(room, "qinqin");
    std::weak_ptr<eng::Node> weakKiss = kiss, weakRoom = room, panel = context.getPanelLayout();
    kiss->runAction(
        act::sequence(act::moveTo(kSlide, positionIn(*room, *mark)), act::scaleTo(kPulse, 0.9f),
                      act::scaleTo(kPulse, 1.0f), act::scaleTo(kPulse, 0.9f), act::scaleTo(kPulse, 1.0f),
                      act::call([weakKiss, weakRoom, panel] { endKiss(weakKiss, weakRoom, panel); })));
    mark->removeAllChildren();
    auto hearts = eng::ParticleSystem::create("xin.plist");
    hearts->setPosition(mark->getPosition());
    room->addChild(hearts, 0, kHeartsTag);
    context.playEffect(std::string(kSound));
}

}  // namespace velk
