#include "scenes/play/BallEffect.h"

#include <string>

#include "actions/Actions.h"
#include "kit/ToolTablePanelBase.h"
#include "layout/NodeLookup.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {
namespace {

constexpr float kSlide = 0.5f;
constexpr unsigned kBallJumps = 3;

}  // namespace

void BallEffect::onReached(PlayContext& context) const {
    namespace act = eng::act;
    auto ball = eng::child(context.cat, target_);
    ball->setColor(eng::Color3B::white());
    ball->setOpacity(255);
    const eng::Vec2 from = ball->getPosition();
    VelkSoundManager::getInstance()->onPlayLoopEffect(std::string(kLoop));
    std::weak_ptr<eng::Node> room = context.cat, panel = context.getPanelLayout();
    const auto jump = act::jumpTo(ToolTablePanelBase::kJumpTime, from, ToolTablePanelBase::kJumpHeight, 1);
    ball->runAction(act::sequence(act::repeat(jump, kBallJumps), act::call([room, panel, from] {
                                      auto r = room.lock();
                                      auto p = panel.lock();
                                      if (r && p) endBallGame(r, p, from);
                                  })));
}

void endBallGame(const eng::NodePtr& room, const eng::NodePtr& panel, eng::Vec2 from) {
    auto ball = eng::child(room, "qiu");
    ball->stopAllActions();
    ball->setPosition(from);
    ball->setOpacity(1);
    VelkSoundManager::getInstance()->onStopLoopEffect(std::string(BallEffect::kLoop));
    // The ball comes back to the panel from where it played, taken as a point of the page.
    auto tool = eng::childAtPath(panel, "tool/tool6/xiaoqiu");
    const eng::Vec2 home = tool->getPosition();
    tool->setPosition(from);
    tool->setVisible(true);
    tool->runAction(eng::act::moveTo(kSlide, home));
}

}  // namespace velk
