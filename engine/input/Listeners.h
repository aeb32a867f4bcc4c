// Listener objects handed to the event dispatcher. A touch listener works one touch at a time:
// onBegan answers whether it claims the touch; only a claimer hears that touch's moves, end and
// cancel; a swallowing claimer keeps later listeners from hearing the touch at all.
#pragma once

#include <functional>
#include <memory>

#include "input/Touch.h"

namespace eng {

class Node;

struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallowTouches = false;
    bool enabled = true;
};

struct KeyListener {
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
    bool enabled = true;
};

using TouchListenerPtr = std::shared_ptr<TouchListener>;
using KeyListenerPtr = std::shared_ptr<KeyListener>;

}  // namespace eng
