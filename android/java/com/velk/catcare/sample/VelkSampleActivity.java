package com.velk.catcare.sample;

import android.app.Activity;
import android.os.Bundle;
import android.util.Log;
import com.velk.catcare.ADRewardVideoManager;
import com.velk.catcare.VelkGameView;
import com.velk.catcare.VelkHost;
import com.velk.catcare.VelkUtils;

/**
 * The smallest activity that plays the game: one {@link VelkGameView} filling the window, the
 * activity's lifecycle handed on to it, and a host without advertising that logs each call and
 * answers every reward-video request with a close at once (a real app shows the video first).
 */
public class VelkSampleActivity extends Activity {
    private static final String TAG = "VelkSample";
    private VelkGameView view;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        VelkUtils.setHost(new VelkHost() {
            @Override
            public void onHostCall(String method) {
                Log.i(TAG, "host call " + method);
                if (method.equals("showRewardVideoJNI")) ADRewardVideoManager.onRewardVideoClose();
            }

            @Override
            public String picturePath() {
                return getFilesDir().getPath() + "/velk-picture.png";
            }
        });
        String assets = getApplicationInfo().sourceDir + "/assets";
        view = new VelkGameView(this, getFilesDir().getPath(), assets,
                reason -> Log.e(TAG, "the game cannot start: " + reason));
        setContentView(view);
    }

    @Override
    protected void onPause() {
        view.onPause();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        view.onResume();
    }

    @Override
    public void onTrimMemory(int level) {
        super.onTrimMemory(level);
        view.lowMemory();
    }

    @Override
    public void onBackPressed() {
        view.backKey();
    }

    @Override
    protected void onDestroy() {
        view.stop();
        super.onDestroy();
    }
}
