package android.media;

/** Stand-in for the platform class on a desktop JVM: the stream the game's output plays on. */
public final class AudioManager {
    public static final int STREAM_MUSIC = 3;

    private AudioManager() {}
}
