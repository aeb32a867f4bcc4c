package com.velk.catcare;

import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * Runs the game in the GL context of a {@link GLSurfaceView}, on its render thread: the
 * renderer is made when the surface is created (again when a lost context is replaced, and
 * every picture is then drawn anew), the game starts at the first surface size, follows later
 * size changes, and steps by the real time that passed before drawing each frame.
 */
public class VelkRenderer implements GLSurfaceView.Renderer {
    /** Told when the game cannot start (a missing or unreadable asset pack, no usable GL). */
    public interface StartListener {
        void onStartFailed(String reason);
    }

    private final String dataDir;
    private final String assetsDir;
    private final StartListener listener;
    private boolean started;
    private boolean failed;

    public VelkRenderer(String dataDir, String assetsDir, StartListener listener) {
        this.dataDir = dataDir;
        this.assetsDir = assetsDir;
        this.listener = listener;
    }

    @Override
    public void onSurfaceCreated(GL10 gl, EGLConfig config) {
        if (!VelkNative.surfaceCreated()) fail();
    }

    @Override
    public void onSurfaceChanged(GL10 gl, int width, int height) {
        if (!started && !failed) {
            started = VelkNative.start(width, height, dataDir, assetsDir);
            if (!started) fail();
        }
        VelkNative.surfaceChanged(width, height);
    }

    @Override
    public void onDrawFrame(GL10 gl) {
        if (started) VelkNative.drawFrame();
    }

    /** On the render thread: ends the run. */
    void stop() {
        if (started) VelkNative.stop();
        started = false;
    }

    private void fail() {
        failed = true;
        if (listener != null) listener.onStartFailed(VelkNative.lastError());
    }
}
