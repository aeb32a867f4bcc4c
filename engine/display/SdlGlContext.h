// A GLES2 context that SDL makes for one of its windows (made with SDL_WINDOW_OPENGL): the
// desktop's windowed and headless displays draw with it, and so does a runner that plays a
// phone's GLSurfaceView. Deleting it deletes the context.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "render/gles/GlContext.h"

namespace eng {

class SdlGlContext : public GlContext {
public:
    // Null, with SDL's reason in `why`, when SDL cannot make the context.
    static std::unique_ptr<SdlGlContext> create(SDL_Window* window, std::string& why);
    ~SdlGlContext() override;
    SdlGlContext(const SdlGlContext&) = delete;
    SdlGlContext& operator=(const SdlGlContext&) = delete;

    // Draws into `window` from now on (made with the same GL attributes, as a window of another
    // size for the same surface is) and is made current there; false, with SDL's reason in
    // `why`, when it cannot be.
    bool moveTo(SDL_Window* window, std::string& why);
    void makeCurrent() override;
    void present() override;
    Size drawablePixels() const override;
    void* procAddress(const char* name) override;
    bool setSwapInterval(int interval) override;

private:
    SdlGlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace eng
