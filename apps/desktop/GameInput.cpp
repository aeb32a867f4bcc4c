#include "GameInput.h"

#include "director/Director.h"

namespace velkcat {
namespace {

std::function<void(const InputEvent&)>& listener() {
    static std::function<void(const InputEvent&)> current;
    return current;
}

}  // namespace

void sendInput(const InputEvent& e) {
    if (listener()) listener()(e);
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
