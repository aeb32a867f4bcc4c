package com.velk.catcare;

/**
 * The application's reward-video side tells the game about videos through these two callbacks,
 * on the game thread: a video is ready to be offered, and a video that was shown has closed (the
 * reward is granted then).
 */
public final class ADRewardVideoManager {
    private ADRewardVideoManager() {}

    public static native void onRewardVideoSuccess();

    public static native void onRewardVideoClose();
}
