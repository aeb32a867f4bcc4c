package com.velk.catcare.hosttest;

import static com.velk.catcare.hosttest.GlThread.onGlThread;
import static com.velk.catcare.hosttest.GlThread.state;

import android.content.Context;
import android.content.res.AssetFileDescriptor;
import android.opengl.GLSurfaceView;
import android.os.ParcelFileDescriptor;
import com.velk.catcare.VelkGameView;
import com.velk.catcare.VelkNative;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/**
 * The asset pack read as an app reads a zip stored in its package: the package file open, the
 * pack's bytes at an offset inside it (getAssets().openFd gives exactly that). A stand-in package
 * holds the generated pack between other bytes; the game view starts from its descriptor, plays
 * to the title screen and closes the descriptor. A descriptor that is not open, bytes beyond the
 * file's end, bytes that are no zip, and a zip without the pack each refuse the start, saying why.
 */
public final class AssetPackDescriptorTest {
    private static final int BEFORE = 1000;
    private static final int AFTER = 500;
    private static final List<String> failures = new ArrayList<>();

    public static void main(String[] args) throws Exception {
        File data = Files.createTempDirectory("velk-pack-fd-test").toFile();
        byte[] pack = Files.readAllBytes(new File(System.getenv("VELK_ASSET_ARCHIVE")).toPath());
        File app = new File(data, "app.apk");
        writeBetween(app, pack);
        GLSurfaceView.surfaceWidth = 384;
        GLSurfaceView.surfaceHeight = 512;

        AssetFileDescriptor packInApp = descriptor(app, BEFORE, pack.length);
        List<String> refused = new ArrayList<>();
        VelkGameView view = new VelkGameView(new Context(data, ""), data.getPath(), packInApp, refused::add);
        view.awaitIdle();
        check("started from the pack inside the package: " + refused, refused.isEmpty());
        check("the view closed the descriptor once the game started", packInApp.isClosed());
        check("the first scene", state(view).contains("\"scene\":\"SCENE_LOGO\""));
        view.queueEvent(() -> {
            for (int i = 0; i < 240; ++i) VelkNative.step(1.0f / 60.0f);
        });
        check("four seconds on, the title screen, its pictures read from the pack",
                state(view).contains("\"scene\":\"SCENE_HOME\""));
        File shot = new File(data, "home.png");
        check("the title screen is drawn", onGlThread(view, () -> VelkNative.screenshot(shot.getPath()))
                && distinctColours(shot) > 50);
        finish(view);

        File notZip = new File(data, "not-a-zip.bin");
        Files.write(notZip.toPath(), new byte[4096]);
        File otherZip = new File(data, "other.zip");
        Files.write(otherZip.toPath(), zipOfOneFile("readme.txt", "no pack here"));
        Object[][] refusals = {
            {"a descriptor that is not open", new AssetFileDescriptor(ParcelFileDescriptor.adoptFd(1 << 20), 0, -1),
                "file descriptor 1048576"},
            {"bytes beyond the file's end", descriptor(app, BEFORE, pack.length + AFTER + 1), "beyond the end"},
            {"an offset past the end", descriptor(app, app.length() + 1, -1), "beyond the end"},
            {"bytes that are no zip", descriptor(notZip, 0, 4096), "cannot be opened"},
            {"the pack cut short", descriptor(app, BEFORE, pack.length / 2), "cannot be opened"},
            {"a zip without the pack", descriptor(otherZip, 0, otherZip.length()), "lacks logo.png"},
        };
        for (Object[] c : refusals) {
            List<String> why = new ArrayList<>();
            VelkGameView refusedView =
                    new VelkGameView(new Context(data, ""), data.getPath(), (AssetFileDescriptor) c[1], why::add);
            refusedView.awaitIdle();
            check(c[0] + " is refused, saying " + c[2] + ": " + why,
                    why.size() == 1 && why.get(0).contains((String) c[2]));
            finish(refusedView);
        }

        if (!failures.isEmpty()) {
            failures.forEach(f -> System.err.println("FAILED: " + f));
            System.exit(1);
        }
        System.out.println("asset pack by descriptor: all checks passed");
    }

    // The pack between other bytes, as a package holds a stored asset among its other entries.
    private static void writeBetween(File file, byte[] pack) throws IOException {
        try (FileOutputStream out = new FileOutputStream(file)) {
            out.write(filler(BEFORE));
            out.write(pack);
            out.write(filler(AFTER));
        }
    }

    private static byte[] filler(int n) {
        byte[] bytes = new byte[n];
        for (int i = 0; i < n; ++i) bytes[i] = (byte) ('a' + i % 26);
        return bytes;
    }

    private static byte[] zipOfOneFile(String name, String text) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ZipOutputStream zip = new ZipOutputStream(bytes)) {
            zip.putNextEntry(new ZipEntry(name));
            zip.write(text.getBytes(java.nio.charset.StandardCharsets.UTF_8));
            zip.closeEntry();
        }
        return bytes.toByteArray();
    }

    private static AssetFileDescriptor descriptor(File file, long offset, long length) throws IOException {
        return new AssetFileDescriptor(
                ParcelFileDescriptor.open(file, ParcelFileDescriptor.MODE_READ_ONLY), offset, length);
    }

    private static void finish(VelkGameView view) {
        view.stop();
        view.awaitIdle();
        view.end();
    }

    private static long distinctColours(File png) {
        try {
            java.awt.image.BufferedImage image = javax.imageio.ImageIO.read(png);
            java.util.Set<Integer> colours = new java.util.HashSet<>();
            for (int y = 0; y < image.getHeight(); ++y)
                for (int x = 0; x < image.getWidth(); ++x) colours.add(image.getRGB(x, y));
            return colours.size();
        } catch (IOException | NullPointerException e) {
            return 0;
        }
    }

    private static void check(String what, boolean ok) {
        if (!ok) failures.add(what);
    }
}
