package com.velk.catcare.hosttest;

/**
 * Off-screen OpenGL ES 2 contexts for the GLSurfaceView stand-in, from the test library
 * "velkegltest": an EGL pbuffer on Mesa's surfaceless platform, current on the calling thread.
 */
public final class EglPbuffer {
    static {
        System.loadLibrary("velkegltest");
    }

    private EglPbuffer() {}

    /** A context of a width x height pbuffer made current on this thread; 0 when none can be. */
    public static native long create(int width, int height);

    /** Releases the context from this thread and destroys it with its pbuffer. */
    public static native void destroy(long context);

    /** Why the last create failed. */
    public static native String lastError();
}
