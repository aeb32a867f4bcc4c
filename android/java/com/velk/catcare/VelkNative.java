package com.velk.catcare;

/**
 * The native entries of the game. {@link VelkGameView} and {@link VelkRenderer} call them as an
 * Android app's GL view does; an app with a GL loop of its own may call them itself.
 *
 * <p>Threads: the game thread is the one where the GL context is current (the view's render
 * thread). {@link #start}, {@link #startWithAssetPack}, {@link #stop}, {@link #surfaceCreated},
 * {@link #surfaceChanged}, {@link #drawFrame}, {@link #step}, {@link #pause}, {@link #resume},
 * {@link #screenshot}, {@link #describeState}, {@link #changeScene} and the host-call checks
 * belong there.
 * {@link #touch}, {@link #backKey}, {@link #lowMemory} and the reward-video callbacks may be
 * called from any thread: they reach the game at the start of its next frame. Loading this class
 * loads the native library "velkgame".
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
     * Starts a fresh run of the game for a surface of width x height pixels; saved values live
     * in dataDir, assets are read from assetsDir (empty: the library's default): a folder, a zip
     * archive, or a folder inside the app's own package, read in place
     * (getApplicationInfo().sourceDir + "/assets"). False, with the reason in
     * {@link #lastError}, when the size is not usable, the asset root cannot be read or the pack
     * lacks the first scene's files. Without a surface the run draws nothing.
     */
    public static native boolean start(int width, int height, String dataDir, String assetsDir);

    /**
     * As {@link #start}, with the asset pack read as a zip archive that lies in an open file:
     * length bytes from offset in the file fd is open on (length -1: to its end), as
     * {@code getAssets().openFd("assets.zip")} gives them for a zip stored in the app's assets.
     * The library keeps a duplicate of the descriptor: the caller may close its own once this
     * returns. False, with the reason in {@link #lastError}, for a descriptor that is not an open
     * file, bytes beyond its end, or bytes that are not a zip archive holding the pack.
     */
    public static native boolean startWithAssetPack(
            int width, int height, String dataDir, int fd, long offset, long length);

    /** The library's version, "MAJOR.MINOR.PATCH" (any thread). */
    public static native String version();

    /** Why the last start or surfaceCreated failed; empty when it worked. */
    public static native String lastError();

    /** Ends the run; nothing is saved. */
    public static native void stop();

    /**
     * A GL context (OpenGL ES 2) is current on this thread: the game draws in it from now on.
     * Called again when the old context was lost, every picture is drawn anew in the new one.
     */
    public static native boolean surfaceCreated();

    /** The surface's size in pixels; a new size after start fits the game to it. */
    public static native void surfaceChanged(int width, int height);

    /** One frame of the real time since the last one, drawn into the current context. */
    public static native void drawFrame();

    /** One frame of exactly the given length (a host with a clock of its own, tests). */
    public static native void step(float seconds);

    /** Draws the current frame and writes it as PNG; false without a surface. */
    public static native boolean screenshot(String path);

    /** A touch in view coordinates: pixels from the top-left corner; id is the pointer's id. */
    public static native void touch(int phase, int id, float x, float y);

    public static native void backKey();

    /** The activity goes to the background: frames stop, the sound output falls silent. */
    public static native void pause();

    public static native void resume();

    /** The system is short of memory: cached pictures not on screen are dropped. */
    public static native void lowMemory();

    /** The current scene and every game-state value, as JSON. */
    public static native String describeState();

    /** {"musicPlaying": the game's music plays, "outputPaused": the sound output is silenced}. */
    public static native String soundState();

    /** Switches to a scene by name ("SCENE_MAP" or "map"); false for a name that is no scene. */
    public static native boolean changeScene(String scene);

    /** A host call by name, made exactly as the game makes its own. */
    public static native void hostCall(String method);

    public static native String hostCallString(String method);
}
