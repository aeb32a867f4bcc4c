#include "display/SdlGlContext.h"

namespace eng {

std::unique_ptr<SdlGlContext> SdlGlContext::create(SDL_Window* window, std::string& why) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        why = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlGlContext>(new SdlGlContext(window, context));
}

SdlGlContext::~SdlGlContext() {
    SDL_GL_DeleteContext(context_);
}

bool SdlGlContext::moveTo(SDL_Window* window, std::string& why) {
    if (SDL_GL_MakeCurrent(window, context_) != 0) {
        why = SDL_GetError();
        return false;
    }
    window_ = window;
    return true;
}

void SdlGlContext::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void SdlGlContext::present() {
    SDL_GL_SwapWindow(window_);
}

Size SdlGlContext::drawablePixels() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void* SdlGlContext::procAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

bool SdlGlContext::setSwapInterval(int interval) {
    return SDL_GL_SetSwapInterval(interval) == 0;
}

}  // namespace eng
