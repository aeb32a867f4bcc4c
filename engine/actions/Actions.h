// The action library: factories for every timed action the game uses, in namespace eng::act.
// Each factory returns a fresh action to be run once on one node (node->runAction(...)).
// Composites (sequence, spawn, repeat) pass left-over frame time from one step to the next, and
// interval actions land exactly on their end values.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "actions/Action.h"
#include "core/Math.h"

namespace eng::act {

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
template <class... A>
ActionPtr sequence(ActionPtr first, A... rest) {
    return sequence(std::vector<ActionPtr>{first, rest...});
}
template <class... A>
ActionPtr spawn(ActionPtr first, A... rest) {
    return spawn(std::vector<ActionPtr>{first, rest...});
}

// Runs `action` `times` times in a row.
ActionPtr repeat(ActionPtr action, unsigned times);
// Runs `action` again and again until stopped. An instant action repeats once per frame.
ActionPtr repeatForever(ActionPtr action);

IntervalPtr delay(float seconds);
IntervalPtr moveTo(float seconds, Vec2 to);
IntervalPtr moveBy(float seconds, Vec2 delta);
IntervalPtr jumpTo(float seconds, Vec2 to, float height, int jumps);
IntervalPtr jumpBy(float seconds, Vec2 delta, float height, int jumps);
IntervalPtr scaleTo(float seconds, float scale);
IntervalPtr scaleTo(float seconds, float sx, float sy);
IntervalPtr scaleBy(float seconds, float factor);
IntervalPtr rotateTo(float seconds, float degrees);
IntervalPtr rotateBy(float seconds, float degrees);
IntervalPtr fadeIn(float seconds);
IntervalPtr fadeOut(float seconds);
IntervalPtr fadeTo(float seconds, uint8_t opacity);
IntervalPtr tintTo(float seconds, Color3B color);
// Back eases overshoot: back-in pulls back before moving, back-out overshoots then settles.
IntervalPtr easeBackIn(IntervalPtr inner);
IntervalPtr easeBackOut(IntervalPtr inner);

ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr toggleVisibility();
ActionPtr place(Vec2 at);
// Removes the target from its parent; with cleanup its actions (this one included) stop.
ActionPtr removeSelf(bool cleanup = true);

}  // namespace eng::act
