package android.view;

import android.content.Context;

/** Stand-in for Android's View: its context and its touch handler. */
public class View {
    private final Context context;

    public View(Context context) {
        this.context = context;
    }

    public Context getContext() {
        return context;
    }

    public boolean onTouchEvent(MotionEvent event) {
        return false;
    }
}
