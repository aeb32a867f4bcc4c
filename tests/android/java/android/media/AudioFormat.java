package android.media;

/** Stand-in for the platform class on a desktop JVM: the constants the game's output uses. */
public final class AudioFormat {
    public static final int ENCODING_PCM_16BIT = 2;
    public static final int CHANNEL_OUT_STEREO = 12;

    private AudioFormat() {}
}
