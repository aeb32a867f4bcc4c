package com.velk.catcare;

import android.media.AudioFormat;
import android.media.AudioManager;
import android.media.AudioTrack;

/**
 * The game's sound on a phone, with no SDL code on the Java side: an AudioTrack fed by a thread
 * of its own, which asks the native mixer for a buffer of frames (stereo, 16-bit, at the rate
 * the library names) and writes it blocking, so the device's pace drives the mix. Start it once
 * the game has started, pause and resume it with the activity, stop it when the activity ends.
 * Paused, the thread waits and the track is paused: nothing is consumed, and the music goes on
 * where it was on resume. Methods are for the activity's thread; the output's thread is its own.
 */
public final class VelkAudioOutput {
    /** Frames asked of the mixer at a time: about 23 ms at 44.1 kHz. */
    public static final int FRAMES_PER_BUFFER = 1024;

    private static final int CHANNELS = 2;
    private static final long STOP_WAIT_MS = 1000;

    static {
        System.loadLibrary("velkgame");
    }

    private final Object lock = new Object();
    private AudioTrack track;
    private Thread thread;
    private boolean running;
    private boolean paused;

    /** Opens the track and starts pulling (silently while paused); a second start does nothing. */
    public void start() {
        synchronized (lock) {
            if (running) return;
            int rate = nativeSampleRate();
            int least = AudioTrack.getMinBufferSize(rate, AudioFormat.CHANNEL_OUT_STEREO,
                    AudioFormat.ENCODING_PCM_16BIT);
            // Two of our buffers at least, so the device never waits on one being mixed.
            int bytes = Math.max(least, 2 * FRAMES_PER_BUFFER * CHANNELS * 2);
            track = new AudioTrack(AudioManager.STREAM_MUSIC, rate, AudioFormat.CHANNEL_OUT_STEREO,
                    AudioFormat.ENCODING_PCM_16BIT, bytes, AudioTrack.MODE_STREAM);
            if (!paused) track.play();
            running = true;
            AudioTrack out = track;
            thread = new Thread(() -> feed(out), "VelkAudioOutput");
            // Sound alone never keeps the process alive.
            thread.setDaemon(true);
            thread.start();
        }
    }

    /** The activity goes to the background: the track pauses and nothing more is mixed. */
    public void pause() {
        synchronized (lock) {
            paused = true;
            if (track != null) track.pause();
        }
    }

    public void resume() {
        synchronized (lock) {
            paused = false;
            if (track != null) track.play();
            lock.notifyAll();
        }
    }

    /** Ends the thread and releases the track. */
    public void stop() {
        Thread feeder;
        AudioTrack out;
        synchronized (lock) {
            if (!running) return;
            running = false;
            lock.notifyAll();
            feeder = thread;
            out = track;
            thread = null;
            track = null;
        }
        out.pause();
        out.flush();  // a write blocked on a full buffer returns
        try {
            feeder.join(STOP_WAIT_MS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        out.stop();
        out.release();
    }

    private void feed(AudioTrack out) {
        short[] pcm = new short[FRAMES_PER_BUFFER * CHANNELS];
        while (waitUntilWanted()) {
            int frames = nativeRender(pcm, FRAMES_PER_BUFFER);
            if (frames > 0) out.write(pcm, 0, frames * CHANNELS);
        }
    }

    /** Waits out a pause; false once stopped. */
    private boolean waitUntilWanted() {
        synchronized (lock) {
            while (running && paused) {
                try {
                    lock.wait();
                } catch (InterruptedException e) {
                    return false;
                }
            }
            return running;
        }
    }

    /** The mixer's rate in frames a second. */
    static native int nativeSampleRate();

    /** Fills the first frames frames of pcm (interleaved stereo) with the mix; answers how many. */
    static native int nativeRender(short[] pcm, int frames);
}
