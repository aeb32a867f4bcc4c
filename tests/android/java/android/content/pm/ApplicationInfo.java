package android.content.pm;

/** Stand-in for Android's ApplicationInfo: the path of the app's package. */
public class ApplicationInfo {
    public String sourceDir;
}
