#include "scenes/play/PlayPages.h"

#include <string>

#include "actions/Actions.h"
#include "kit/MoveToolView.h"
#include "kit/NodePlace.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "scenes/play/BallEffect.h"
#include "scenes/play/PlayPours.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kSlide = 0.5f;
constexpr float kBowlOutX = -200.0f;

void tidyPanel(const eng::NodePtr& ui) {
    eng::childAtPath(ui, "tool/tool1")->runAction(act::moveTo(kSlide, {0, 0}));
    for (const char* group : {"wan1", "food1"})
        eng::child(ui, group)->runAction(act::moveTo(kSlide, {0, kPlayPickerDown}));
    auto tick = eng::child(ui, "duihao");
    tick->stopAllActions();
    tick->setScale(1.0f);
    tick->setVisible(false);
}

void stopHints(const PlayPageSpace& space) {
    auto roomHand = space.homes ? eng::findChild(space.room, "tishi") : nullptr;
    for (const auto& hand : {roomHand, eng::findPath(space.panel, "tool/tool5/tishi")}) {
        if (!hand) continue;
        hand->stopAllActions();
        hand->setVisible(false);
    }
}

void takePoursAway(const eng::NodePtr& ui) {
    if (!eng::findChild(ui, PlayPour::kSpriteName)) return;
    auto* sound = VelkSoundManager::getInstance();
    for (const PlayPour* pour : kPours) sound->onStopLoopEffect(std::string(pour->sound));
    while (auto sprite = eng::findChild(ui, PlayPour::kSpriteName)) sprite->removeFromParent();
}

void tidyRoom(const PlayPageSpace& space, const eng::NodePtr& bowl, eng::Vec2 bowlHome) {
    auto ball = eng::child(space.room, "qiu");
    ball->setOpacity(1);
    stopHints(space);
    takePoursAway(space.panel);
    if (bowl->getOpacity() == 255) {
        eng::Node* b = bowl.get();
        bowl->runAction(
            act::sequence(act::moveTo(kSlide, {kBowlOutX, bowl->getPositionY()}), act::call([b, bowlHome] {
                              b->setPosition(bowlHome);
                              b->setOpacity(1);
                          })));
    }
    // A ball still bouncing ends its game now, or its sound would play on and its tool stay away.
    if (ball->getNumberOfRunningActions() > 0) endBallGame(space.room, space.panel, ball->getPosition());
    ball->stopAllActions();
    for (const char* group : {"maoliang", "shui"})
        for (auto& level : eng::child(bowl, group)->getChildren()) level->setOpacity(1);
    if (space.homes) ball->setPosition(space.homes->ball);
}

void placeBowl(eng::Node& bowl, BowlOnPage rule, eng::Vec2 home) {
    if (rule == BowlOnPage::SlidesAway) return;
    if (rule == BowlOnPage::GoneAtOnce) {
        if (bowl.getOpacity() == 255) bowl.setOpacity(1);
        return;
    }
    const bool white = bowl.getColor() == eng::Color3B::white();
    bowl.stopAllActions();
    bowl.setPosition(home);
    bowl.setOpacity(255);
    bowl.setColor(rule == BowlOnPage::Placed || white ? eng::Color3B::white() : kPlayGrey);
}

// The hand moves in its page's space, which lies on the panel's own once the strip has come to
// rest on the kiss page (the strip is still sliding); the kiss mark is in the room's.
void showKissHint(const PlayPageSpace& space) {
    auto strip = eng::child(space.panel, "tool");
    auto page = eng::child(strip, "tool5");
    auto hand = eng::child(page, "tishi");
    const eng::Vec2 mark = positionIn(*space.panel, *eng::child(space.room, "qinqin"));
    const eng::Vec2 pageAtRest{page->getPositionX() + (1 - kPlayKissPage) * MoveToolView::kPageWidth,
                               page->getPositionY() + strip->getPositionY()};
    VelkBaseView::MoveHint(hand.get(), hand->getPosition(), mark - pageAtRest);
}

}  // namespace

void turnPlayPage(const PlayPageSpace& space, int page) {
    tidyPanel(space.panel);
    auto bowl = eng::child(space.room, "wan");
    const eng::Vec2 bowlHome = space.homes ? space.homes->bowl : bowl->getPosition();
    tidyRoom(space, bowl, bowlHome);
    for (const PlayPageRule& rule : kPlayPageRules) {
        if (rule.page != page) continue;
        placeBowl(*bowl, rule.bowl, bowlHome);
        if (rule.ballWaits) {
            auto ball = eng::child(space.room, "qiu");
            ball->setOpacity(255);
            ball->setColor(kPlayGrey);
            eng::childAtPath(space.panel, "tool/tool6/xiaoqiu")->setVisible(true);
        }
        if (rule.kissHint) showKissHint(space);
    }
}

}  // namespace velk
