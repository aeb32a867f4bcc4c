// The GL context a phone app's GLSurfaceView made and keeps: current on its render thread
// whenever the game is called there, its buffers swapped by the view after each frame. The
// game only learns the drawable's size (from the view's surface-changed call) and finds the
// driver's entry points through EGL, which every Android and Mesa driver provides; nothing
// here needs SDL or a window of the game's own.
#pragma once

#include "render/gles/GlContext.h"

namespace eng {

class HostGlContext : public GlContext {
public:
    explicit HostGlContext(Size drawable) : drawable_(drawable) {}

    void setDrawablePixels(Size size) { drawable_ = size; }
    // Whether a GL context is current on the calling thread at all.
    static bool isOneCurrent();

    void makeCurrent() override {}
    void present() override {}
    bool hostSwapsEveryFrame() const override { return true; }
    Size drawablePixels() const override { return drawable_; }
    void* procAddress(const char* name) override;
    // The view decides how its frames are paced.
    bool setSwapInterval(int) override { return false; }

private:
    Size drawable_;
};

}  // namespace eng
