package javax.microedition.khronos.egl;

/** Stand-in for the EGL config Android hands a GLSurfaceView renderer. */
public abstract class EGLConfig {}
