package com.velk.catcare;

/**
 * What an activity drives the game with. All calls belong on one thread, the game thread: start
 * the game, then call {@link #step} once a frame, and pass on touches, the back key and the
 * activity's pause and resume. Loading this class loads the native library "velkgame".
 */
public final class VelkNative {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("velkgame");
    }

    private VelkNative() {}

    /**
     * Starts a fresh run of the game, headless, for a window of width x height pixels; saved
     * values live in dataDir, assets are read from assetsDir (empty: the library's default): a
     * folder, a zip archive, or a folder inside the app's own package, read in place
     * (getApplicationInfo().sourceDir + "/assets"). False when the size is not usable.
     */
    public static native boolean start(int width, int height, String dataDir, String assetsDir);

    /**
     * The same with a window of its own (SDL's; on a desktop JVM, or SDL's offscreen driver),
     * drawn every frame. False when no window can be opened or the size is not usable.
     */
    public static native boolean startWithSurface(int width, int height, String dataDir, String assetsDir);

    /** Writes the last frame of the run's own window as PNG; false without one. */
    public static native boolean screenshot(String path);

    /** Ends the run and closes its window; nothing is saved. */
    public static native void stop();

    /** One frame of the given length. */
    public static native void step(float seconds);

    /** A touch in view coordinates: pixels from the top-left corner. */
    public static native void touch(int phase, int id, float x, float y);

    public static native void backKey();

    /** The activity goes to the background: no frames run until {@link #resume}. */
    public static native void pause();

    public static native void resume();

    /** The current scene and every game-state value, as JSON. */
    public static native String describeState();

    /** Switches to a scene by name ("SCENE_MAP" or "map"); false for a name that is no scene. */
    public static native boolean changeScene(String scene);

    /** A host call by name, made exactly as the game makes its own. */
    public static native void hostCall(String method);

    public static native String hostCallString(String method);
}
