// The GL context a GLES2 renderer draws with, as the renderer sees it: made current, its frame
// shown, the size of what it draws into, and the driver's entry points. Who made the context is
// not the renderer's business: a desktop window makes its own (display/SdlGlContext), a phone's
// GLSurfaceView hands over one that is already current on its render thread
// (render/gles/HostGlContext). A context whose GPU side is gone (a phone that lost it) is
// abandoned: the renderer then makes no GL call on it again.
#pragma once

#include "core/Math.h"

namespace eng {

class GlContext {
public:
    virtual ~GlContext() = default;
    // Makes the context current on the calling thread (a host context already is: nothing).
    virtual void makeCurrent() = 0;
    // Shows the finished frame (a host that swaps buffers itself: nothing).
    virtual void present() = 0;
    // Whether the host swaps buffers after every frame, drawn or not (a frame left undrawn
    // would show whatever an old buffer holds).
    virtual bool hostSwapsEveryFrame() const { return false; }
    // The drawable's size in pixels.
    virtual Size drawablePixels() const = 0;
    // A GL entry point by its name ("glClear"), null when the driver has none.
    virtual void* procAddress(const char* name) = 0;
    // Frames wait for the screen's refresh (1) or not (0); false when the driver will not say.
    virtual bool setSwapInterval(int interval) = 0;
};

}  // namespace eng
