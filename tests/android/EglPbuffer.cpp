// The native side of the tests' EglPbuffer: an OpenGL ES 2 context with a pbuffer surface on
// Mesa's surfaceless EGL platform (no display needed), made current on the calling thread, as
// an Android GLSurfaceView's render thread has one.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <jni.h>

#include <string>

namespace {

struct Pbuffer {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

std::string lastError;

EGLDisplay surfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

Pbuffer* make(int width, int height) {
    Pbuffer p;
    p.display = surfacelessDisplay();
    if (p.display == EGL_NO_DISPLAY || !eglInitialize(p.display, nullptr, nullptr)) {
        lastError = "no surfaceless EGL display";
        return nullptr;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(p.display, attributes, &config, 1, &found) || found < 1) {
        lastError = "no RGBA8 pbuffer config for OpenGL ES 2";
        return nullptr;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    p.surface = eglCreatePbufferSurface(p.display, config, size);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    p.context = eglCreateContext(p.display, config, EGL_NO_CONTEXT, version);
    if (p.surface == EGL_NO_SURFACE || p.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(p.display, p.surface, p.surface, p.context)) {
        lastError = "cannot make the pbuffer context current";
        if (p.context != EGL_NO_CONTEXT) eglDestroyContext(p.display, p.context);
        if (p.surface != EGL_NO_SURFACE) eglDestroySurface(p.display, p.surface);
        return nullptr;
    }
    return new Pbuffer(p);
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_com_velk_catcare_hosttest_EglPbuffer_create(JNIEnv*, jclass, jint width,
                                                                         jint height) {
    return reinterpret_cast<jlong>(make(width, height));
}

JNIEXPORT void JNICALL Java_com_velk_catcare_hosttest_EglPbuffer_destroy(JNIEnv*, jclass, jlong handle) {
    auto* p = reinterpret_cast<Pbuffer*>(handle);
    if (!p) return;
    eglMakeCurrent(p->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(p->display, p->context);
    eglDestroySurface(p->display, p->surface);
    delete p;
}

JNIEXPORT jstring JNICALL Java_com_velk_catcare_hosttest_EglPbuffer_lastError(JNIEnv* env, jclass) {
    return env->NewStringUTF(lastError.c_str());
}

}  // extern "C"
