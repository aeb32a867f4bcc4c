package com.velk.catcare;

import android.content.Context;
import android.content.res.AssetFileDescriptor;
import android.opengl.GLSurfaceView;
import android.view.MotionEvent;

/**
 * The game's view: a {@link GLSurfaceView} whose renderer ({@link VelkRenderer}) runs the game
 * on the view's render thread, the game thread. Touches, the back key and low memory come from
 * the UI thread and are queued by the native side onto the game thread, so they are handed over
 * straight away; pause and resume are queued onto it here. The activity forwards its lifecycle:
 * {@code onPause} and {@code onResume} to the methods here (the game's frames stop and its
 * sound output falls silent in between), {@code onBackPressed} to {@link #backKey},
 * {@code onTrimMemory} to {@link #lowMemory} and {@code onDestroy} to {@link #stop}. The view
 * owns the game's sound output ({@link VelkAudioOutput}): it starts with the view, pauses and
 * resumes with it, and ends with {@link #stop}.
 */
public class VelkGameView extends GLSurfaceView {
    private final VelkRenderer renderer;
    private final VelkAudioOutput audio = new VelkAudioOutput();

    /**
     * @param dataDir where the saved values live (the app's files folder)
     * @param assetsDir the asset pack: a folder, a zip archive, or the "assets" folder of the
     *     app's own package, read in place ({@code getApplicationInfo().sourceDir + "/assets"})
     * @param listener told on the game thread when the game cannot start, and why
     */
    public VelkGameView(Context context, String dataDir, String assetsDir, VelkRenderer.StartListener listener) {
        this(context, new VelkRenderer(dataDir, assetsDir, listener));
    }

    /**
     * @param dataDir where the saved values live (the app's files folder)
     * @param assetPack the asset pack as one zip stored in the app's assets
     *     ({@code getAssets().openFd("assets.zip")}); the view closes it once the game started
     * @param listener told on the game thread when the game cannot start, and why
     */
    public VelkGameView(
            Context context, String dataDir, AssetFileDescriptor assetPack, VelkRenderer.StartListener listener) {
        this(context, new VelkRenderer(dataDir, assetPack, listener));
    }

    private VelkGameView(Context context, VelkRenderer renderer) {
        super(context);
        setEGLContextClientVersion(2);
        // Keeping the context spares reloading every picture after most trips to the background;
        // where the system takes it anyway, the renderer draws everything again in the new one.
        setPreserveEGLContextOnPause(true);
        this.renderer = renderer;
        setRenderer(renderer);
        // Until the game has started the mix is silence, so the output may start at once.
        audio.start();
    }

    @Override
    public boolean onTouchEvent(MotionEvent event) {
        int action = event.getActionMasked();
        switch (action) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN:
                pointer(VelkNative.TOUCH_BEGAN, event, event.getActionIndex());
                return true;
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP:
                pointer(VelkNative.TOUCH_ENDED, event, event.getActionIndex());
                return true;
            case MotionEvent.ACTION_MOVE:
                for (int i = 0; i < event.getPointerCount(); ++i) pointer(VelkNative.TOUCH_MOVED, event, i);
                return true;
            case MotionEvent.ACTION_CANCEL:
                for (int i = 0; i < event.getPointerCount(); ++i) pointer(VelkNative.TOUCH_CANCELLED, event, i);
                return true;
            default:
                return super.onTouchEvent(event);
        }
    }

    private static void pointer(int phase, MotionEvent event, int index) {
        VelkNative.touch(phase, event.getPointerId(index), event.getX(index), event.getY(index));
    }

    /** The device's back key. */
    public void backKey() {
        VelkNative.backKey();
    }

    /** The system is short of memory: pictures the screen does not show are let go. */
    public void lowMemory() {
        VelkNative.lowMemory();
    }

    // The game hears of the background on its own thread: the pause is queued before the view
    // stops that thread (which runs queued work first), the resume once it runs again.
    @Override
    public void onPause() {
        queueEvent(VelkNative::pause);
        super.onPause();
        audio.pause();
    }

    @Override
    public void onResume() {
        super.onResume();
        queueEvent(VelkNative::resume);
        audio.resume();
    }

    /** Ends the run on the game thread (the activity is going away); nothing is saved here. */
    public void stop() {
        audio.stop();
        queueEvent(renderer::stop);
    }
}
