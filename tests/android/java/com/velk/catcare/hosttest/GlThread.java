package com.velk.catcare.hosttest;

import android.opengl.GLSurfaceView;
import com.velk.catcare.VelkNative;
import java.util.concurrent.atomic.AtomicReference;
import java.util.function.Supplier;

/**
 * Asking the game something from a test: the native entries run on the view's GL thread, as the
 * host must call them, and the answer comes back once the queued work is done.
 */
final class GlThread {
    private GlThread() {}

    static <T> T onGlThread(GLSurfaceView view, Supplier<T> work) {
        AtomicReference<T> result = new AtomicReference<>();
        view.queueEvent(() -> result.set(work.get()));
        view.awaitIdle();
        return result.get();
    }

    /** The game's own description of its state, as JSON. */
    static String state(GLSurfaceView view) {
        return onGlThread(view, VelkNative::describeState);
    }
}
