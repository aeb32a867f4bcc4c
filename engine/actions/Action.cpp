/*
 * Holds the bookkeeping shared by actions: start() clears the flags before the subclass hook runs,
 * and advance() turns onAdvance()'s signed result into unused time.
 */
#include "actions/Action.h"

namespace eng {

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
    stopped_ = false;
    onStart();
}

float Action::advance(float dt) {
    if (done_) return dt;
    float left = onAdvance(dt);
    if (left >= 0 && !stopped_) {
        done_ = true;
        return left;
    }
    return stopped_ ? dt : 0.0f;
}

void IntervalAction::onStart() {
    elapsed_ = 0;
    begin();
}

float IntervalAction::onAdvance(float dt) {
    elapsed_ += dt;
    // The tolerance finishes a run whose summed frame times fall a hair short; the leftover is
    // then clamped to 0, because a negative result means still running.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        update(1.0f);
        float left = elapsed_ - duration_;
        return left > 0 ? left : 0.0f;
    }
    update(duration_ > 0 ? elapsed_ / duration_ : 1.0f);
    return -1.0f;
}

float InstantAction::onAdvance(float dt) {
    perform();
    return dt;
}

}  // namespace eng
