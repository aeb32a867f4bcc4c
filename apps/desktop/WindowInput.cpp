/*
 * Translates one SDL event at a time into at most one sendInput call and tells the caller whether
 * the event was used, ignored or asks to quit. Between events it remembers whether the left button
 * is down and which touch id each finger holds. That state ties a touch's start, moves and end
 * together, and moves without a start are dropped.
 */
#include "WindowInput.h"

#include <algorithm>

#include "GameInput.h"

namespace velkcat {
namespace {

using Kind = InputEvent::Kind;

// Escape is matched by its place on the keyboard, whatever the layout; the back key counts if
// either its scancode or its keycode says so.
bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
           key.keysym.sym == SDLK_AC_BACK;
}

}  // namespace

// Gives a known finger its id again and registers a new one. With ids 1 and 2 held, lifting the
// finger with 1 frees that id, and the next new finger gets 1, not 3.
int WindowInput::touchIdFor(SDL_FingerID finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // The smallest id no finger down now holds; 0 is the mouse's.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& held) { return held.second == id; }))
        ++id;
    return fingers_[finger] = id;
}

WindowInput::Outcome WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return Outcome::Quit;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return Outcome::Quit;
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                sendInput({Kind::Background});
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                sendInput({Kind::Foreground});
            else
                return Outcome::Ignored;
            return Outcome::Handled;
        case SDL_APP_WILLENTERBACKGROUND:
            sendInput({Kind::Background});
            return Outcome::Handled;
        case SDL_APP_DIDENTERFOREGROUND:
            sendInput({Kind::Foreground});
            return Outcome::Handled;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key keeps sending key-downs marked as repeats; dropping them leaves one
            // BackPressed per hold.
            if (!isBackKey(e.key) || e.key.repeat) return Outcome::Ignored;
            if (e.type == SDL_KEYDOWN)
                sendInput({Kind::BackPressed});
            else
                sendInput({Kind::BackReleased});
            return Outcome::Handled;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also send mouse events made from the first finger; those come as fingers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return Outcome::Ignored;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            if (mouseDown_)
                sendInput({Kind::TouchBegan, 0, mapping_.mouse(e.button.x, e.button.y)});
            else
                sendInput({Kind::TouchEnded, 0, mapping_.mouse(e.button.x, e.button.y)});
            return Outcome::Handled;
        case SDL_MOUSEMOTION:
            // Without a press there is no touch 0 to move, so plain hovering is ignored.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return Outcome::Ignored;
            sendInput({Kind::TouchMoved, 0, mapping_.mouse(e.motion.x, e.motion.y)});
            return Outcome::Handled;
        case SDL_FINGERDOWN:
            sendInput({Kind::TouchBegan, touchIdFor(e.tfinger.fingerId),
                       mapping_.finger(e.tfinger.x, e.tfinger.y)});
            return Outcome::Handled;
        case SDL_FINGERMOTION:
            // This check must come before touchIdFor, which would register an unknown finger and
            // send a move for a touch that never began.
            if (!fingers_.contains(e.tfinger.fingerId)) return Outcome::Ignored;
            sendInput({Kind::TouchMoved, touchIdFor(e.tfinger.fingerId),
                       mapping_.finger(e.tfinger.x, e.tfinger.y)});
            return Outcome::Handled;
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return Outcome::Ignored;
            sendInput({Kind::TouchEnded, it->second, mapping_.finger(e.tfinger.x, e.tfinger.y)});
            // Erased only after the end is sent: the event needs the id, and from here on a new
            // finger may take it.
            fingers_.erase(it);
            return Outcome::Handled;
        }
        default:
            return Outcome::Ignored;
    }
}

}  // namespace velkcat
