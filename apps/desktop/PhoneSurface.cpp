#include "PhoneSurface.h"

#include "display/KeepLibrariesLoaded.h"
#include "platform/PhoneGame.h"

namespace velkcat {

std::unique_ptr<PhoneSurface> PhoneSurface::open(int width, int height, std::string& why) {
    std::unique_ptr<PhoneSurface> surface(new PhoneSurface());
    surface->width_ = width;
    surface->height_ = height;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        why = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    surface->videoStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    surface->window_ = surface->makeWindow(why);
    if (!surface->window_) return nullptr;
    surface->context_ = eng::SdlGlContext::create(surface->window_, why);
    if (!surface->context_) return nullptr;
    // The GL driver the context loaded stays to the end, as a display's does, so what it keeps
    // stays reachable instead of looking like a leak of a library that has gone.
    eng::keepLoadedLibrariesToTheEnd();
    surface->context_->makeCurrent();
    return surface;
}

SDL_Window* PhoneSurface::makeWindow(std::string& why) const {
    SDL_Window* window = SDL_CreateWindow("Velk Cat Care", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width_, height_, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) why = std::string("cannot make the phone's surface: ") + SDL_GetError();
    return window;
}

PhoneSurface::~PhoneSurface() {
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool PhoneSurface::tellCreated() {
    if (!velk::phone::surfaceCreated()) return false;
    velk::phone::surfaceChanged(width_, height_);
    return true;
}

bool PhoneSurface::loseContext(std::string& why) {
    auto fresh = eng::SdlGlContext::create(window_, why);
    if (!fresh) return false;
    context_ = std::move(fresh);
    context_->makeCurrent();
    if (tellCreated()) return true;
    why = velk::phone::lastError();
    return false;
}

bool PhoneSurface::resize(int width, int height, std::string& why) {
    const int oldWidth = width_, oldHeight = height_;
    width_ = width;
    height_ = height;
    // Offscreen windows keep the drawable they were made with, so the surface is a new window
    // the same context moves to.
    SDL_Window* resized = makeWindow(why);
    if (!resized || !context_->moveTo(resized, why)) {
        if (resized) SDL_DestroyWindow(resized);
        width_ = oldWidth;
        height_ = oldHeight;
        return false;
    }
    SDL_DestroyWindow(window_);
    window_ = resized;
    velk::phone::surfaceChanged(width_, height_);
    return true;
}

}  // namespace velkcat
