package javax.microedition.khronos.opengles;

/** Stand-in for the GL object Android hands a GLSurfaceView renderer (native code ignores it). */
public interface GL10 {}
