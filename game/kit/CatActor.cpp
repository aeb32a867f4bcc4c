#include "kit/CatActor.h"

#include "actions/Actions.h"
#include "state/RandomDraw.h"

namespace velk {
namespace {

namespace act = eng::act;

void showEyes(const std::weak_ptr<eng::Node>& closed, const std::weak_ptr<eng::Node>& open, bool shut) {
    if (auto c = closed.lock()) c->setVisible(shut);
    if (auto o = open.lock()) o->setVisible(!shut);
}

}  // namespace

void CatActor::startBlink(eng::Node& runner, const CatEyes& eyes) {
    std::weak_ptr<eng::Node> closed = eyes.closed, open = eyes.open;
    runner.runAction(act::repeatForever(
        act::sequence(act::call([this, closed, open] {
                          if (!eyesClosed_) showEyes(closed, open, false);
                      }),
                      act::delay(kEyesOpen), act::call([closed, open] { showEyes(closed, open, true); }),
                      act::delay(kEyesShut))));
}

void CatActor::closeEyes(const CatEyes& eyes, bool closed) {
    if (eyes.closed) eyes.closed->setVisible(closed);
    if (eyes.open) eyes.open->setVisible(!closed);
    eyesClosed_ = closed;
}

eng::ActionPtr CatActor::sway(eng::Node& part, float degrees, float stepTime) {
    eng::Node* p = &part;
    return act::repeatForever(act::sequence(act::call([p, degrees, stepTime] {
                                                if (randomBelow(2) != 1) return;
                                                p->runAction(act::sequence(act::rotateTo(stepTime, -degrees),
                                                                           act::rotateTo(stepTime, degrees),
                                                                           act::rotateTo(stepTime, 0)));
                                            }),
                                            act::delay(kSwayPause)));
}

}  // namespace velk
