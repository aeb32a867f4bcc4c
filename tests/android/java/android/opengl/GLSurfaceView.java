package android.opengl;

import android.content.Context;
import android.view.SurfaceView;
import com.velk.catcare.hosttest.EglPbuffer;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.LinkedBlockingQueue;

/**
 * Stand-in for Android's GLSurfaceView, with its render thread and a real GL context: setRenderer
 * starts the thread, which makes an OpenGL ES 2 context current there (an off-screen EGL
 * pbuffer of the surface's size) and calls onSurfaceCreated and onSurfaceChanged. queueEvent runs
 * work on that thread; onPause and onResume stop and restart drawing, onPause waiting as
 * Android's does until the thread has paused. Unlike Android's it draws only when asked
 * (requestRender, or {@link #drawFrames}), so a test decides how many frames run. Test hooks
 * that are not Android's: the surface's size, losing the context, waiting for the thread.
 */
public class GLSurfaceView extends SurfaceView {
    public interface Renderer {
        void onSurfaceCreated(javax.microedition.khronos.opengles.GL10 gl,
                javax.microedition.khronos.egl.EGLConfig config);

        void onSurfaceChanged(javax.microedition.khronos.opengles.GL10 gl, int width, int height);

        void onDrawFrame(javax.microedition.khronos.opengles.GL10 gl);
    }

    public static int surfaceWidth = 384;
    public static int surfaceHeight = 512;

    private final LinkedBlockingQueue<Runnable> work = new LinkedBlockingQueue<>();
    private Renderer renderer;
    private Thread thread;
    private long context;
    private volatile boolean paused;
    private volatile boolean ended;
    private volatile Throwable failure;
    private int width;
    private int height;

    public GLSurfaceView(Context context) {
        super(context);
    }

    public void setEGLContextClientVersion(int version) {
        if (version != 2) throw new IllegalArgumentException("the stand-in makes OpenGL ES 2 contexts");
    }

    public void setPreserveEGLContextOnPause(boolean preserve) {}

    public void setRenderer(Renderer r) {
        renderer = r;
        width = surfaceWidth;
        height = surfaceHeight;
        work.add(this::createSurface);
        thread = new Thread(this::loop, "GLThread");
        thread.start();
    }

    public void queueEvent(Runnable r) {
        work.add(r);
    }

    public void requestRender() {
        work.add(() -> {
            if (!paused) renderer.onDrawFrame(null);
        });
    }

    public void onPause() {
        CountDownLatch done = new CountDownLatch(1);
        work.add(() -> {
            paused = true;
            done.countDown();
        });
        await(done);
    }

    public void onResume() {
        work.add(() -> paused = false);
    }

    /** Not Android's: n frames, waiting until they are drawn. */
    public void drawFrames(int n) {
        for (int i = 0; i < n; ++i) requestRender();
        awaitIdle();
    }

    /** Not Android's: the context is lost and a new one made, as a phone does under pressure. */
    public void loseContext() {
        work.add(() -> {
            EglPbuffer.destroy(context);
            context = 0;
            createSurface();
        });
        awaitIdle();
    }

    /** Not Android's: waits until the thread has done everything asked of it so far. */
    public void awaitIdle() {
        CountDownLatch done = new CountDownLatch(1);
        work.add(done::countDown);
        await(done);
        if (failure != null) throw new AssertionError("the render thread failed", failure);
    }

    /** Not Android's: ends the thread and its context. */
    public void end() {
        work.add(() -> ended = true);
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void createSurface() {
        context = EglPbuffer.create(width, height);
        if (context == 0) throw new IllegalStateException("no EGL context: " + EglPbuffer.lastError());
        renderer.onSurfaceCreated(null, null);
        renderer.onSurfaceChanged(null, width, height);
    }

    // A task that throws is remembered (awaitIdle reports it) and the thread goes on, so waits end.
    private void loop() {
        try {
            while (!ended) {
                Runnable r = work.take();
                try {
                    r.run();
                } catch (Throwable t) {
                    if (failure == null) failure = t;
                }
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        } finally {
            if (context != 0) EglPbuffer.destroy(context);
        }
    }

    private static void await(CountDownLatch latch) {
        try {
            latch.await();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
