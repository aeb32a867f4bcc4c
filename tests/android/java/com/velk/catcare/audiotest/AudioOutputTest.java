package com.velk.catcare.audiotest;

import android.media.AudioTrack;
import com.velk.catcare.VelkAudioOutput;
import com.velk.catcare.VelkNative;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

/**
 * The phone's sound output on a desktop JVM: the real Java output class pulls the game's mix
 * through its native render call into a stand-in AudioTrack that plays at the device's pace.
 * The title screen's music must arrive at 44.1 kHz stereo, mono in both ears; a paused output
 * takes nothing; a stopped one ends its thread and releases its track.
 */
public final class AudioOutputTest {
    private static final float FRAME = 1.0f / 60.0f;
    private static final int RATE = 44100;
    private static final List<String> failures = new ArrayList<>();

    public static void main(String[] args) throws Exception {
        String data = Files.createTempDirectory("velk-audio-test").toString();
        String assets = System.getenv().getOrDefault("VELK_ASSETS", "");
        check("start", VelkNative.start(768, 1024, data, assets));
        // The logo for half a second, then the title screen, whose first visit starts the music.
        for (int i = 0; i < 100; ++i) VelkNative.step(FRAME);

        VelkAudioOutput output = new VelkAudioOutput();
        output.start();
        AudioTrack track = AudioTrack.lastMade();
        check("a track is made", track != null);
        check("the track plays", track.getPlayState() == AudioTrack.PLAYSTATE_PLAYING);
        check("half a second of sound arrives", waitForSamples(track, RATE, 20_000));
        short[] pcm = track.written();
        int peak = 0;
        boolean sameInBothEars = true;
        for (int i = 0; i + 1 < pcm.length; i += 2) {
            peak = Math.max(peak, Math.abs(pcm[i]));
            sameInBothEars &= pcm[i] == pcm[i + 1];
        }
        check("the music is heard (peak " + peak + ")", peak > 1000);
        check("the mono music is the same in both ears", sameInBothEars);

        output.pause();
        check("a paused output pauses its track", track.getPlayState() == AudioTrack.PLAYSTATE_PAUSED);
        int paused = track.written().length;
        Thread.sleep(300);
        check("a paused output takes nothing", track.written().length == paused);
        output.resume();
        check("after resume sound arrives again", waitForSamples(track, paused + RATE / 2, 20_000));

        output.stop();
        check("a stopped output releases its track", track.isReleased());
        int stopped = track.written().length;
        Thread.sleep(100);
        check("a stopped output writes nothing more", track.written().length == stopped);
        VelkNative.stop();

        if (!failures.isEmpty()) {
            failures.forEach(f -> System.err.println("FAILED: " + f));
            System.exit(1);
        }
        System.out.println("audio output: all checks passed");
    }

    /** Waits until the track holds at least `samples` samples; false after `patienceMs`. */
    private static boolean waitForSamples(AudioTrack track, int samples, long patienceMs) throws InterruptedException {
        long deadline = System.currentTimeMillis() + patienceMs;
        while (track.written().length < samples) {
            if (System.currentTimeMillis() > deadline) return false;
            Thread.sleep(10);
        }
        return true;
    }

    private static void check(String what, boolean ok) {
        if (!ok) failures.add(what);
    }
}
