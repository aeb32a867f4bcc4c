package com.velk.catcare;

import android.content.res.AssetFileDescriptor;
import android.opengl.GLSurfaceView;
import java.io.IOException;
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
    private AssetFileDescriptor assetPack;
    private final StartListener listener;
    private boolean started;
    private boolean failed;

    /** The asset pack is read from the folder or archive assetsDir names. */
    public VelkRenderer(String dataDir, String assetsDir, StartListener listener) {
        this.dataDir = dataDir;
        this.assetsDir = assetsDir;
        this.listener = listener;
    }

    /**
     * The asset pack is the zip archive assetPack describes (a zip stored in the app's assets,
     * from {@code getAssets().openFd}); the renderer closes it once the game has started.
     */
    public VelkRenderer(String dataDir, AssetFileDescriptor assetPack, StartListener listener) {
        this.dataDir = dataDir;
        this.assetsDir = null;
        this.assetPack = assetPack;
        this.listener = listener;
    }

    @Override
    public void onSurfaceCreated(GL10 gl, EGLConfig config) {
        if (!VelkNative.surfaceCreated()) fail();
    }

    @Override
    public void onSurfaceChanged(GL10 gl, int width, int height) {
        if (!started && !failed) {
            started = start(width, height);
            if (!started) fail();
        }
        VelkNative.surfaceChanged(width, height);
    }

    @Override
    public void onDrawFrame(GL10 gl) {
        if (started) VelkNative.drawFrame();
    }

    private boolean start(int width, int height) {
        if (assetPack == null) return VelkNative.start(width, height, dataDir, assetsDir);
        // The library reads through a duplicate of its own, so the app's descriptor goes at once.
        boolean ok = VelkNative.startWithAssetPack(width, height, dataDir,
                assetPack.getParcelFileDescriptor().getFd(), assetPack.getStartOffset(), assetPack.getLength());
        try {
            assetPack.close();
        } catch (IOException ignored) {
            // Closing a descriptor that was read from cannot lose anything.
        }
        assetPack = null;
        return ok;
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
