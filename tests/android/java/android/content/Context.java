package android.content;

import android.content.pm.ApplicationInfo;
import java.io.File;

/** Stand-in for Android's Context: what the game's Java classes use of it. */
public class Context {
    private final File filesDir;
    private final ApplicationInfo info = new ApplicationInfo();

    public Context() {
        this(new File(System.getProperty("java.io.tmpdir")), "");
    }

    public Context(File filesDir, String sourceDir) {
        this.filesDir = filesDir;
        info.sourceDir = sourceDir;
    }

    public File getFilesDir() {
        return filesDir;
    }

    public ApplicationInfo getApplicationInfo() {
        return info;
    }
}
