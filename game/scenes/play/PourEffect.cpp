#include "scenes/play/PourEffect.h"

#include <string>

#include "actions/Actions.h"
#include "kit/NodePlace.h"
#include "kit/ToolTablePanelBase.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kSlide = 0.5f;
constexpr float kFill = 2.0f;
constexpr float kAway = 1000.0f;

// One pour under way: what it pours and where; its steps hold only weak links.
struct Pour {
    const PlayPour* kind;
    std::weak_ptr<eng::Node> room, panelLayout, sprite;
    std::weak_ptr<ToolTablePanelBase> panel;
};

void bringBackTool(const Pour& pour, bool poured) {
    auto ui = pour.panelLayout.lock();
    if (!ui) return;
    const PlayPour& kind = *pour.kind;
    if (kind.tool.empty()) {
        auto foods = eng::child(ui, "food1");
        ToolTablePanelBase::growBack(*eng::childByTag(foods, VelkData::getInstance()->getFoodType()),
                                     kind.toolScale);
        return;
    }
    auto tool = eng::childAtPath(ui, kind.tool);
    ToolTablePanelBase::growBack(*tool, kind.toolScale);
    if (!poured || kind.shadow.empty()) return;
    std::weak_ptr<eng::Node> shadow = eng::childAtPath(ui, kind.shadow);
    tool->runAction(act::sequence(act::delay(ToolTablePanelBase::kGrowTime), act::call([shadow] {
                                      if (auto s = shadow.lock()) s->setVisible(true);
                                  })));
}

void endPour(const Pour& pour) {
    const PlayPour& kind = *pour.kind;
    if (kind.soundLoops) VelkSoundManager::getInstance()->onStopLoopEffect(std::string(kind.sound));
    auto sprite = pour.sprite.lock();
    // A page change took the pour away meanwhile.
    if (!sprite || !sprite->getParent()) {
        bringBackTool(pour, false);
        return;
    }
    if (auto room = pour.room.lock()) {
        auto hand = eng::child(room, "tishi");
        VelkBaseView::MoveHint(hand.get(), hand->getPosition(), eng::child(room, "wan_")->getPosition());
    }
    bringBackTool(pour, true);
    sprite->removeChildByTag(PlayPour::kSpoutTag);
    sprite->runAction(act::sequence(act::moveBy(kSlide, {kAway, 0}), act::removeSelf()));
}

// Above the bowl: the stream, the sound, and the level filling.
void tip(const Pour& pour) {
    auto sprite = pour.sprite.lock();
    auto room = pour.room.lock();
    if (!sprite || !room) return;
    const PlayPour& kind = *pour.kind;
    auto stream = eng::ParticleSystem::create(kind.particle);
    stream->setScale(kind.particleScale);
    stream->setPosition(0, sprite->getContentSize().height * kind.spoutHeight);
    sprite->addChild(stream, kind.particleZ, PlayPour::kSpoutTag);
    if (kind.soundLoops)
        VelkSoundManager::getInstance()->onPlayLoopEffect(std::string(kind.sound));
    else if (auto panel = pour.panel.lock())
        panel->onPlayEffect(std::string(kind.sound));
    auto level = eng::childByTag(eng::child(eng::child(room, "wan"), kind.level),
                                 VelkData::getInstance()->getWanType());
    level->setScale(0);
    level->runAction(act::sequence(act::spawn(act::scaleTo(kFill, 1.0f), act::fadeTo(kFill, 255)),
                                   act::call([pour] { endPour(pour); })));
}

}  // namespace

void PourEffect::onReached(PlayContext& context) const {
    auto ui = context.getPanelLayout();
    std::string picture(pour_.picture);
    if (pour_.numberedByFood) picture += std::to_string(VelkData::getInstance()->getFoodType()) + ".png";
    auto sprite = eng::Sprite::create(picture);
    if (pour_.spriteScale > 0) sprite->setScale(pour_.spriteScale);
    sprite->setName(PlayPour::kSpriteName);
    if (auto copy = context.getCopy()) sprite->setPosition(positionIn(*ui, *copy));
    ui->addChild(sprite);
    const eng::Vec2 target = positionIn(*ui, *eng::child(context.cat, "maoliang_"));
    const Pour pour{&pour_, context.cat, ui, sprite, context.keepPanel()};
    sprite->runAction(act::sequence(act::moveTo(kSlide, target), act::call([pour] { tip(pour); })));
}

}  // namespace velk
