package android.media;

import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in for the platform class on a desktop JVM: a streaming track that "plays" what is
 * written at its sample rate (a write takes as long as its frames would sound), blocks writes
 * while paused as a full device buffer would, and keeps every sample written for the test to
 * read. The last track made is the one tests look at.
 */
public class AudioTrack {
    public static final int MODE_STREAM = 1;
    public static final int PLAYSTATE_STOPPED = 1;
    public static final int PLAYSTATE_PAUSED = 2;
    public static final int PLAYSTATE_PLAYING = 3;

    private static volatile AudioTrack last;

    private final int rate;
    private final int channels;
    private final List<Short> written = new ArrayList<>();
    private int state = PLAYSTATE_STOPPED;
    private boolean released;

    public AudioTrack(int streamType, int sampleRate, int channelConfig, int format, int bufferBytes, int mode) {
        if (format != AudioFormat.ENCODING_PCM_16BIT || mode != MODE_STREAM || bufferBytes <= 0)
            throw new IllegalArgumentException("an unsupported track");
        rate = sampleRate;
        channels = channelConfig == AudioFormat.CHANNEL_OUT_STEREO ? 2 : 1;
        last = this;
    }

    public static int getMinBufferSize(int sampleRate, int channelConfig, int format) {
        return sampleRate / 50 * 4;  // 20 ms of stereo 16-bit
    }

    public static AudioTrack lastMade() {
        return last;
    }

    public synchronized void play() {
        state = PLAYSTATE_PLAYING;
        notifyAll();
    }

    public synchronized void pause() {
        state = PLAYSTATE_PAUSED;
        notifyAll();
    }

    public synchronized void flush() {
        notifyAll();
    }

    public synchronized void stop() {
        state = PLAYSTATE_STOPPED;
        notifyAll();
    }

    public synchronized void release() {
        released = true;
    }

    public synchronized int getPlayState() {
        return state;
    }

    public synchronized boolean isReleased() {
        return released;
    }

    /** Blocks while paused (until play, pause's flush or stop); then sounds for its length. */
    public int write(short[] data, int offset, int count) {
        synchronized (this) {
            if (released) return -3;  // ERROR_INVALID_OPERATION
            if (state == PLAYSTATE_PAUSED) {
                try {
                    wait();
                } catch (InterruptedException e) {
                    return 0;
                }
                if (state != PLAYSTATE_PLAYING) return 0;
            }
            for (int i = 0; i < count; ++i) written.add(data[offset + i]);
        }
        try {
            Thread.sleep(count / channels * 1000L / rate);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return count;
    }

    /** Every sample written so far, interleaved. */
    public synchronized short[] written() {
        short[] out = new short[written.size()];
        for (int i = 0; i < out.length; ++i) out[i] = written.get(i);
        return out;
    }
}
