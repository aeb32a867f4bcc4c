package android.util;

/** Stand-in for Android's Log: lines go to standard error. */
public final class Log {
    private Log() {}

    public static int i(String tag, String message) {
        System.err.println("I/" + tag + ": " + message);
        return 0;
    }

    public static int e(String tag, String message) {
        System.err.println("E/" + tag + ": " + message);
        return 0;
    }
}
