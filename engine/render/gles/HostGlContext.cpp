#include "render/gles/HostGlContext.h"

#include <EGL/egl.h>

namespace eng {

bool HostGlContext::isOneCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

void* HostGlContext::procAddress(const char* name) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

}  // namespace eng
