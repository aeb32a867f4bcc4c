// One place that turns an object's four touch handlers (onTouchBegan answering whether it takes
// the touch, onTouchMoved, onTouchEnded, onTouchCancelled) into a swallowing engine listener.
#pragma once

#include <memory>

#include "input/Listeners.h"

namespace velk {

// `target` must outlive the listener; listeners registered with their node as owner are only
// called while that node lives.
template <class Target>
eng::TouchListenerPtr bindTouchHandlers(Target* target) {
    auto l = std::make_shared<eng::TouchListener>();
    l->swallowTouches = true;
    l->onBegan = [target](const eng::Touch& t) { return target->onTouchBegan(t); };
    l->onMoved = [target](const eng::Touch& t) { target->onTouchMoved(t); };
    l->onEnded = [target](const eng::Touch& t) { target->onTouchEnded(t); };
    l->onCancelled = [target](const eng::Touch& t) { target->onTouchCancelled(t); };
    return l;
}

}  // namespace velk
