package com.velk.catcare.hosttest;

import com.velk.catcare.ADRewardVideoManager;
import com.velk.catcare.VelkNative;
import com.velk.catcare.VelkUtils;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

/**
 * Drives the native library from Java as an activity would, through the real Java glue, and
 * checks what the game asked of the host: the banner on every scene but the logo, the
 * interstitial each scene asks for, the back key's common page and then the exit prompt, the
 * two reward-video callbacks, and host methods that are missing.
 */
public final class HostBridgeTest {
    private static final float FRAME = 1.0f / 60.0f;
    private static final RecordingHost host = new RecordingHost();
    private static final List<String> failures = new ArrayList<>();

    /** A scene, and the interstitial entering it asks for (null: none). */
    private record Visit(String scene, String interstitial) {}

    public static void main(String[] args) throws Exception {
        VelkUtils.setHost(host);
        String data = Files.createTempDirectory("velk-host-test").toString();
        String assets = System.getenv().getOrDefault("VELK_ASSETS", "");

        check("a version of three numbers: " + VelkNative.version(),
                VelkNative.version().matches("\\d+\\.\\d+\\.\\d+"));
        check("start", VelkNative.start(768, 1024, data, assets));
        expectCalls("the logo: the banner hidden, none shown", List.of("hideAdmobJNI"));
        check("a strange size is refused", !VelkNative.start(0, 1024, data, assets));
        check("saying why: " + VelkNative.lastError(), VelkNative.lastError().contains("0 x 1024"));
        check("start again", VelkNative.start(768, 1024, data, assets));
        host.take();
        steps(29);
        expectCalls("nothing more while the logo shows", List.of());
        steps(1);
        expectCalls("after 0.5 s the logo asks for the title screen", List.of("hideAdmobJNI"));
        steps(60);
        expectCalls("the first title screen: the banner, and the music instead of an interstitial",
                List.of("showAdmobJNI"));

        List<Visit> visits = List.of(
                new Visit("SCENE_MAP", "showChartBoostJNI"),
                new Visit("SCENE_MASK", "showAdmobInterstitialAdJNI"),
                new Visit("SCENE_PLAY", "showAdmobInterstitialAdJNI"),
                new Visit("SCENE_MAKEUP", "showChartBoostJNI"),
                new Visit("SCENE_DRESS", "showAdmobInterstitialAdJNI"),
                new Visit("SCENE_SHOW", null),
                new Visit("SCENE_HOME", "showChartBoostJNI"));
        for (Visit v : visits) {
            check("switch to " + v.scene(), VelkNative.changeScene(v.scene()));
            steps(59);
            expectCalls(v.scene() + " before 1.0 s", List.of("hideAdmobJNI"));
            steps(1);
            List<String> entered = new ArrayList<>(List.of("showAdmobJNI"));
            if (v.interstitial() != null) entered.add(v.interstitial());
            expectCalls(v.scene() + " at 1.0 s", entered);
            String state = VelkNative.describeState();
            check(v.scene() + " is current: " + state, state.contains("\"scene\":\"" + v.scene() + "\""));
            check(v.scene() + " banner flag", state.contains("\"BannerVisible\":true"));
        }
        check("no such scene", !VelkNative.changeScene("SCENE_NOWHERE"));

        VelkNative.backKey();
        steps(1);
        expectCalls("first back key", List.of("showCommon"));
        for (int i = 0; i < 2; ++i) {
            VelkNative.backKey();
            steps(1);
            expectCalls("later back key", List.of("showExit"));
        }

        VelkNative.changeScene("map");
        VelkNative.pause();
        steps(120);
        expectCalls("in the background only the switch request itself", List.of("hideAdmobJNI"));
        VelkNative.resume();
        steps(60);
        expectCalls("back in the foreground the switch goes on", List.of("showAdmobJNI", "showChartBoostJNI"));

        ADRewardVideoManager.onRewardVideoSuccess();
        check("the callback waits for the next frame",
                VelkNative.describeState().contains("\"RewardVideoSuccess\":false"));
        steps(1);
        check("video ready", VelkNative.describeState().contains("\"RewardVideoSuccess\":true"));
        ADRewardVideoManager.onRewardVideoClose();
        steps(1);
        check("closing reports nothing to Java", VelkNative.describeState().contains("\"scene\":\"SCENE_MAP\""));

        VelkNative.hostCall("noSuchMethodJNI");
        VelkNative.hostCall("onMore");
        expectCalls("a missing method is skipped, the next call works", List.of("onMore"));
        check("string answer", VelkNative.hostCallString("getSDPictures").equals(RecordingHost.PICTURE));
        check("missing string method answers empty", VelkNative.hostCallString("noSuchStringJNI").isEmpty());
        host.take();

        check("a run without a surface has no pictures", !VelkNative.screenshot(data + "/none.png"));
        VelkNative.stop();
        if (!failures.isEmpty()) {
            failures.forEach(f -> System.err.println("FAILED: " + f));
            System.exit(1);
        }
        System.out.println("host bridge: all checks passed");
    }

    private static void steps(int frames) {
        for (int i = 0; i < frames; ++i) VelkNative.step(FRAME);
    }

    private static void check(String what, boolean ok) {
        if (!ok) failures.add(what);
    }

    private static void expectCalls(String what, List<String> expected) {
        List<String> got = host.take();
        if (!got.equals(expected)) failures.add(what + ": expected " + expected + ", got " + got);
    }
}
