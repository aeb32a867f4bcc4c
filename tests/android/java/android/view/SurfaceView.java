package android.view;

import android.content.Context;

/** Stand-in for Android's SurfaceView. */
public class SurfaceView extends View {
    public SurfaceView(Context context) {
        super(context);
    }
}
