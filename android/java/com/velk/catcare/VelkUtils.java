package com.velk.catcare;

/**
 * The host utility class the game calls into. The native library looks each method up by name
 * on this class ({@code com/velk/catcare/VelkUtils}) as a static method without arguments —
 * signature {@code ()V}, or {@code ()Ljava/lang/String;} for {@link #getSDPictures} — and skips a
 * method it cannot find. Each one hands its own name to the {@link VelkHost} the application set;
 * without one, calls do nothing.
 */
public final class VelkUtils {
    private static volatile VelkHost host;

    private VelkUtils() {}

    public static void setHost(VelkHost h) {
        host = h;
    }

    public static void showAdmobJNI() { call("showAdmobJNI"); }
    public static void hideAdmobJNI() { call("hideAdmobJNI"); }
    public static void showChartBoostJNI() { call("showChartBoostJNI"); }
    public static void showAdmobInterstitialAdJNI() { call("showAdmobInterstitialAdJNI"); }
    public static void showRewardVideoJNI() { call("showRewardVideoJNI"); }
    public static void showCommon() { call("showCommon"); }
    public static void showExit() { call("showExit"); }
    public static void onCommon() { call("onCommon"); }
    public static void onMore() { call("onMore"); }
    public static void savePrintScreen() { call("savePrintScreen"); }
    public static void sendEmailPrintScreen() { call("sendEmailPrintScreen"); }

    public static String getSDPictures() {
        VelkHost h = host;
        return h == null ? "" : h.picturePath();
    }

    private static void call(String method) {
        VelkHost h = host;
        if (h != null) h.onHostCall(method);
    }
}
