// What a phone's GLSurfaceView is to the game, for velkcat --as-phone: a hidden window on SDL's
// offscreen video driver with an OpenGL ES 2 context current on the runner's thread, drawn into
// by the game through the phone entries (platform/PhoneGame) and never by a renderer of the
// runner's own. It can lose its context as a phone does: a new one is made current and the old
// one destroyed, and the game hears of it as a phone app's renderer would (surface created and
// changed again).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "display/SdlGlContext.h"

namespace velkcat {

class PhoneSurface {
public:
    // Null, with the reason in `why`, when SDL cannot make the window or the context.
    static std::unique_ptr<PhoneSurface> open(int width, int height, std::string& why);
    ~PhoneSurface();
    PhoneSurface(const PhoneSurface&) = delete;
    PhoneSurface& operator=(const PhoneSurface&) = delete;

    // The game is told of the surface, created and then changed to its size.
    bool tellCreated();
    // The context is lost and a new one made; false (why in `why`) when none can be.
    bool loseContext(std::string& why);
    // The surface takes another size (the phone turned round), keeping its context, and the
    // game is told (surface changed); false (why in `why`) when it cannot.
    bool resize(int width, int height, std::string& why);

private:
    PhoneSurface() = default;
    // A hidden window for GL of the surface's size; null, with SDL's reason in `why`.
    SDL_Window* makeWindow(std::string& why) const;
    int width_ = 0, height_ = 0;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<eng::SdlGlContext> context_;
    bool videoStarted_ = false;
};

}  // namespace velkcat
