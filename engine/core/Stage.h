// What nodes need from whatever runs the frames (the Director, which installs itself here): the
// window size, the frame being run, and hand-offs to the services that step a node's timers and
// actions or route touches to its listeners. Core knows only this interface, so the modules
// above it (actions, input, the director) can depend on core without core depending on them.
#pragma once

#include <cstdint>

#include "core/Math.h"

namespace eng {

class Node;

class Stage {
public:
    virtual ~Stage() = default;

    // The one installed (null before the Director exists).
    static Stage* current() { return current_; }
    static void install(Stage* stage) { current_ = stage; }

    virtual Size windowSize() const = 0;
    // The frame being run (a frame counts from the start of its step, input included).
    virtual uint64_t frameIndex() const = 0;
    // The node got its first timer / action: it is stepped from the next frame on.
    virtual void timersAdded(Node& node) = 0;
    virtual void actionsAdded(Node& node) = 0;
    // The node that owned touch or key listeners is going away.
    virtual void listenerOwnerGone(Node* node) = 0;

private:
    static inline Stage* current_ = nullptr;
};

}  // namespace eng
