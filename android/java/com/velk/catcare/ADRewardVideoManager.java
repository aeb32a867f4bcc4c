package com.velk.catcare;

/**
 * The application's reward-video side tells the game about videos through these two callbacks,
 * from any thread (they reach the game on its own thread, at its next frame): a video is ready to
 * be offered, and a video that was shown has closed (the reward is granted then). Every request
 * the game makes through {@code VelkUtils.showRewardVideoJNI} must end with
 * {@link #onRewardVideoClose}, also when the video failed or was skipped: until then the game
 * shows its waiting spinner. A callback with no game running is ignored. Loading this class
 * loads the native library, so a callback that comes first still finds it.
 */
public final class ADRewardVideoManager {
    static {
        System.loadLibrary("velkgame");
    }

    private ADRewardVideoManager() {}

    public static native void onRewardVideoSuccess();

    public static native void onRewardVideoClose();
}
