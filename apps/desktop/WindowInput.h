// Turns a window's SDL events into what the game understands: the left mouse button and each
// finger become touches (the mouse is touch 0, fingers get small ids of their own from 1 on) in
// the game's pixels with y up, however large the window shows the game; Esc and the Android
// back key become the back key; minimising and the app's background events send the game to
// the background and back. It only calls the Director, so it works on made-up events.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include "core/Math.h"

namespace velkcat {

class WindowInput {
public:
    enum class Outcome { Ignored, Handled, Quit };
    // Where a mouse position (window points, y down) and a finger position (0..1 of the
    // window, y down) land in the game's pixels.
    struct Mapping {
        std::function<eng::Vec2(float, float)> mouse;
        std::function<eng::Vec2(float, float)> finger;
    };

    explicit WindowInput(Mapping mapping) : mapping_(std::move(mapping)) {}
    Outcome handle(const SDL_Event& event);

private:
    int touchIdFor(SDL_FingerID finger);

    Mapping mapping_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace velkcat
