package android.app;

import android.content.Context;
import android.os.Bundle;
import android.view.View;

/** Stand-in for Android's Activity: the lifecycle calls, which a test makes in their order. */
public class Activity extends Context {
    private View content;

    protected void onCreate(Bundle savedInstanceState) {}

    protected void onPause() {}

    protected void onResume() {}

    protected void onDestroy() {}

    public void onTrimMemory(int level) {}

    public void onBackPressed() {}

    public void setContentView(View view) {
        content = view;
    }

    /** Not Android's: what setContentView was given. */
    public View contentView() {
        return content;
    }
}
