#include "WindowInput.h"

#include <algorithm>

#include "core/Director.h"

namespace velkcat {
namespace {

eng::Director& director() {
    return eng::Director::instance();
}

bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
           key.keysym.sym == SDLK_AC_BACK;
}

}  // namespace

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
                director().enterBackground();
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                director().enterForeground();
            else
                return Outcome::Ignored;
            return Outcome::Handled;
        case SDL_APP_WILLENTERBACKGROUND:
            director().enterBackground();
            return Outcome::Handled;
        case SDL_APP_DIDENTERFOREGROUND:
            director().enterForeground();
            return Outcome::Handled;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!isBackKey(e.key) || e.key.repeat) return Outcome::Ignored;
            if (e.type == SDL_KEYDOWN)
                director().keyPressed(eng::KeyCode::Back);
            else
                director().keyReleased(eng::KeyCode::Back);
            return Outcome::Handled;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also send mouse events made from the first finger; those come as fingers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return Outcome::Ignored;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            if (mouseDown_)
                director().touchBegan(0, mapping_.mouse(e.button.x, e.button.y));
            else
                director().touchEnded(0, mapping_.mouse(e.button.x, e.button.y));
            return Outcome::Handled;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return Outcome::Ignored;
            director().touchMoved(0, mapping_.mouse(e.motion.x, e.motion.y));
            return Outcome::Handled;
        case SDL_FINGERDOWN:
            director().touchBegan(touchIdFor(e.tfinger.fingerId), mapping_.finger(e.tfinger.x, e.tfinger.y));
            return Outcome::Handled;
        case SDL_FINGERMOTION:
            if (!fingers_.contains(e.tfinger.fingerId)) return Outcome::Ignored;
            director().touchMoved(touchIdFor(e.tfinger.fingerId), mapping_.finger(e.tfinger.x, e.tfinger.y));
            return Outcome::Handled;
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return Outcome::Ignored;
            director().touchEnded(it->second, mapping_.finger(e.tfinger.x, e.tfinger.y));
            fingers_.erase(it);
            return Outcome::Handled;
        }
        default:
            return Outcome::Ignored;
    }
}

}  // namespace velkcat
