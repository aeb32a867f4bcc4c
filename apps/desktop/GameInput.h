// The runner's one way into the game's input. Window events and script commands both pass
// through here on their way to the Director, so that whoever listens (the session recorder of
// --record) hears every touch, back key and trip to the background, in the order the game gets
// them.
#pragma once

#include <functional>

#include "core/Math.h"

namespace velkcat {

struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,  // the system took the touch (a phone's notification shade, a call)
        BackPressed,
        BackReleased,
        Background,
        Foreground
    };
    InputEvent(Kind k, int touchId = 0, eng::Vec2 where = {}) : kind(k), id(touchId), at(where) {}
    Kind kind;
    int id;        // the touch's id
    eng::Vec2 at;  // game pixels, y up, for touches
};

// Tells the listener (when one is set), then queues the event in the Director (or, for the two
// lifecycle kinds, sends the game to the background or back at once). A run as a phone hands
// every event to the phone entries instead, as a phone app's view would: touches in view pixels
// from the top, the back key once per press, the background as the app's pause and resume.
void sendInput(const InputEvent& event);
void sendInputAsPhone(bool asPhone);
// One listener at a time; an empty function removes it.
void setInputListener(std::function<void(const InputEvent&)> listener);

}  // namespace velkcat
