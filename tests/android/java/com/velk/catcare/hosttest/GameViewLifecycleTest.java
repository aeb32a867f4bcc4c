package com.velk.catcare.hosttest;

import static com.velk.catcare.hosttest.GlThread.onGlThread;
import static com.velk.catcare.hosttest.GlThread.state;

import android.content.Context;
import android.media.AudioTrack;
import android.opengl.GLSurfaceView;
import android.view.MotionEvent;
import com.velk.catcare.ADRewardVideoManager;
import com.velk.catcare.VelkGameView;
import com.velk.catcare.VelkNative;
import com.velk.catcare.VelkUtils;
import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * The game as an app runs it: the real VelkGameView on the GLSurfaceView stand-in, whose render
 * thread has a real GL context. Created, frames, touches that press the title screen's start
 * button, the app in the background (frames stop, the sound output falls silent while the
 * game's music still counts as playing) and back, the context lost and a new one made (the same
 * pixels as before), low memory, the back key, stop; a reward-video callback before any game,
 * and a start from an asset root that is not there.
 */
public final class GameViewLifecycleTest {
    private static final float FRAME = 1.0f / 60.0f;
    // The surface, and the title screen's start button in it (view pixels from the top-left):
    // the button's centre is 192 across and 125 up from the bottom of a 384 x 512 game.
    private static final int WIDTH = 384;
    private static final int HEIGHT = 512;
    private static final float START_X = 192;
    private static final float START_Y = HEIGHT - 125;

    private static final RecordingHost host = new RecordingHost();
    private static final List<String> failures = new ArrayList<>();

    public static void main(String[] args) throws Exception {
        // Before any game: the callbacks find the library and change nothing.
        ADRewardVideoManager.onRewardVideoSuccess();
        ADRewardVideoManager.onRewardVideoClose();

        VelkUtils.setHost(host);
        File data = Files.createTempDirectory("velk-view-test").toFile();
        String assets = System.getenv().getOrDefault("VELK_ASSETS", "");
        GLSurfaceView.surfaceWidth = WIDTH;
        GLSurfaceView.surfaceHeight = HEIGHT;
        List<String> startFailures = new ArrayList<>();
        VelkGameView view = new VelkGameView(new Context(data, ""), data.getPath(), assets, startFailures::add);
        view.awaitIdle();
        check("the game started: " + startFailures, startFailures.isEmpty());
        check("created: the logo", state(view).contains("\"scene\":\"SCENE_LOGO\""));
        check("the callback before the game left no video ready",
                state(view).contains("\"RewardVideoSuccess\":false"));

        view.drawFrames(3);
        steps(view, 4.0f);
        check("frames ran to the title screen", state(view).contains("\"scene\":\"SCENE_HOME\""));
        check("the title screen's music plays", sound(view).contains("\"musicPlaying\":true"));
        AudioTrack track = AudioTrack.lastMade();
        check("the view's sound output plays", track != null && track.getPlayState() == AudioTrack.PLAYSTATE_PLAYING);

        int[] finger = {7};
        view.onTouchEvent(MotionEvent.of(MotionEvent.ACTION_DOWN, 0, finger, START_X, START_Y));
        view.drawFrames(1);
        view.onTouchEvent(MotionEvent.of(MotionEvent.ACTION_UP, 0, finger, START_X, START_Y));
        view.drawFrames(1);
        steps(view, 1.5f);
        check("a tap on start opened the map", state(view).contains("\"scene\":\"SCENE_MAP\""));
        // A second finger that the system takes back changes nothing.
        int[] two = {7, 9};
        view.onTouchEvent(MotionEvent.of(MotionEvent.ACTION_DOWN, 0, finger, 20, 20));
        view.onTouchEvent(MotionEvent.of(MotionEvent.ACTION_POINTER_DOWN, 1, two, 20, 20, 40, 40));
        view.onTouchEvent(MotionEvent.of(MotionEvent.ACTION_CANCEL, 0, two, 20, 20, 40, 40));
        view.drawFrames(2);
        check("a cancelled touch leaves the map", state(view).contains("\"scene\":\"SCENE_MAP\""));

        view.onPause();
        check("paused: the output is silent", sound(view).contains("\"outputPaused\":true"));
        check("paused: the game's music still plays", sound(view).contains("\"musicPlaying\":true"));
        check("paused: the track is paused", track != null && track.getPlayState() == AudioTrack.PLAYSTATE_PAUSED);
        view.onResume();
        view.drawFrames(1);
        check("resumed: the output sounds again", sound(view).contains("\"outputPaused\":false"));
        check("resumed: the music plays", sound(view).contains("\"musicPlaying\":true"));
        check("resumed: the track plays", track != null && track.getPlayState() == AudioTrack.PLAYSTATE_PLAYING);
        check("the track was fed the music", track != null && hasSound(track.written()));

        BufferedImage before = screenshot(view, new File(data, "before.png"));
        view.loseContext();
        BufferedImage after = screenshot(view, new File(data, "after.png"));
        check("the map has pictures in it", distinctColours(before) > 50);
        check("the same pixels in the new context", samePixels(before, after));

        view.lowMemory();
        view.drawFrames(2);
        BufferedImage trimmed = screenshot(view, new File(data, "trimmed.png"));
        check("low memory keeps what is on screen", distinctColours(trimmed) > 50);

        host.take();
        view.backKey();
        view.drawFrames(1);
        List<String> calls = host.take();
        check("the back key asked for the common page: " + calls, calls.equals(List.of("showCommon")));

        view.stop();
        view.awaitIdle();
        check("stopped: the track is released", track != null && track.isReleased());
        check("stopped: no frame to take", !onGlThread(view, () -> VelkNative.screenshot(
                new File(data, "none.png").getPath())));
        view.end();

        GLSurfaceView.surfaceWidth = 64;
        GLSurfaceView.surfaceHeight = 64;
        String missing = new File(data, "no-such-pack").getPath();
        List<String> refused = new ArrayList<>();
        VelkGameView nowhere = new VelkGameView(new Context(data, ""), data.getPath(), missing, refused::add);
        nowhere.awaitIdle();
        check("a missing asset root is refused, saying so: " + refused,
                refused.size() == 1 && refused.get(0).contains("no-such-pack"));
        nowhere.stop();
        nowhere.awaitIdle();
        nowhere.end();

        if (!failures.isEmpty()) {
            failures.forEach(f -> System.err.println("FAILED: " + f));
            System.exit(1);
        }
        System.out.println("game view lifecycle: all checks passed");
    }

    private static boolean hasSound(short[] pcm) {
        for (short sample : pcm)
            if (sample != 0) return true;
        return false;
    }

    private static String sound(GLSurfaceView view) {
        return onGlThread(view, VelkNative::soundState);
    }

    // Game time in exact frames, on the game thread.
    private static void steps(GLSurfaceView view, float seconds) {
        int frames = Math.round(seconds / FRAME);
        view.queueEvent(() -> {
            for (int i = 0; i < frames; ++i) VelkNative.step(FRAME);
        });
        view.awaitIdle();
    }

    private static BufferedImage screenshot(GLSurfaceView view, File file) throws Exception {
        boolean written = onGlThread(view, () -> VelkNative.screenshot(file.getPath()));
        check("screenshot " + file.getName(), written);
        BufferedImage image = written ? ImageIO.read(file) : null;
        return image != null ? image : new BufferedImage(1, 1, BufferedImage.TYPE_INT_ARGB);
    }

    private static boolean samePixels(BufferedImage a, BufferedImage b) {
        if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) return false;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getRGB(x, y) != b.getRGB(x, y)) return false;
        return true;
    }

    private static long distinctColours(BufferedImage image) {
        java.util.Set<Integer> colours = new java.util.HashSet<>();
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x) colours.add(image.getRGB(x, y));
        return colours.size();
    }

    private static void check(String what, boolean ok) {
        if (!ok) failures.add(what);
    }
}
