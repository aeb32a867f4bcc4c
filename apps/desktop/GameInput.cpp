#include "GameInput.h"

#include "director/Director.h"
#include "platform/PhoneGame.h"

namespace velkcat {
namespace {

// The function-local static is built on first use, and returning a reference lets the setter
// replace it in place.
std::function<void(const InputEvent&)>& listener() {
    static std::function<void(const InputEvent&)> current;
    return current;
}

bool& asPhone() {
    static bool on = false;
    return on;
}

void sendToPhone(const InputEvent& e) {
    namespace phone = velk::phone;
    // Scripts give game pixels; the view gives its own, from the top, wherever the game is shown.
    const eng::Vec2 view = phone::gameToView(e.at);
    switch (e.kind) {
        case InputEvent::Kind::TouchBegan:
            return phone::touch(eng::TouchPhase::Began, e.id, view.x, view.y);
        case InputEvent::Kind::TouchMoved:
            return phone::touch(eng::TouchPhase::Moved, e.id, view.x, view.y);
        case InputEvent::Kind::TouchEnded:
            return phone::touch(eng::TouchPhase::Ended, e.id, view.x, view.y);
        case InputEvent::Kind::TouchCancelled:
            return phone::touch(eng::TouchPhase::Cancelled, e.id, view.x, view.y);
        case InputEvent::Kind::BackPressed:
            return;
        case InputEvent::Kind::BackReleased:
            return phone::backKey();
        case InputEvent::Kind::Background:
            return phone::pause();
        case InputEvent::Kind::Foreground:
            return phone::resume();
    }
}

}  // namespace

void sendInputAsPhone(bool on) {
    asPhone() = on;
}

void sendInput(const InputEvent& e) {
    if (listener()) listener()(e);
    if (asPhone()) return sendToPhone(e);
    auto& director = eng::Director::instance();
    switch (e.kind) {
        case InputEvent::Kind::TouchBegan:
            director.touchBegan(e.id, e.at);
            break;
        case InputEvent::Kind::TouchMoved:
            director.touchMoved(e.id, e.at);
            break;
        case InputEvent::Kind::TouchEnded:
            director.touchEnded(e.id, e.at);
            break;
        case InputEvent::Kind::TouchCancelled:
            director.touchCancelled(e.id, e.at);
            break;
        case InputEvent::Kind::BackPressed:
            director.keyPressed(eng::KeyCode::Back);
            break;
        case InputEvent::Kind::BackReleased:
            director.keyReleased(eng::KeyCode::Back);
            break;
        case InputEvent::Kind::Background:
            director.enterBackground();
            break;
        case InputEvent::Kind::Foreground:
            director.enterForeground();
            break;
    }
}

void setInputListener(std::function<void(const InputEvent&)> l) {
    listener() = std::move(l);
}

}  // namespace velkcat
