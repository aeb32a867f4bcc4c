package com.velk.catcare;

/**
 * What the application behind {@link VelkUtils} does for the game: show and hide the banner,
 * show interstitials and reward videos, open the common, more-games and exit pages, save or
 * mail the picture the game wrote. Calls arrive on the game thread (the one that calls
 * {@link VelkNative#step}).
 */
public interface VelkHost {
    /** One of the game's host calls, by the name of the {@link VelkUtils} method it came through. */
    void onHostCall(String method);

    /** The file the game should write its next picture to. */
    String picturePath();
}
