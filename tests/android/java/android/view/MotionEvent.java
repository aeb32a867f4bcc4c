package android.view;

/**
 * Stand-in for Android's MotionEvent: an action on one pointer of several, each with its id
 * and position in view pixels from the top-left corner. Tests make them with {@link #of}.
 */
public final class MotionEvent {
    public static final int ACTION_DOWN = 0;
    public static final int ACTION_UP = 1;
    public static final int ACTION_MOVE = 2;
    public static final int ACTION_CANCEL = 3;
    public static final int ACTION_POINTER_DOWN = 5;
    public static final int ACTION_POINTER_UP = 6;

    private final int action;
    private final int index;
    private final int[] ids;
    private final float[] xs;
    private final float[] ys;

    private MotionEvent(int action, int index, int[] ids, float[] xs, float[] ys) {
        this.action = action;
        this.index = index;
        this.ids = ids;
        this.xs = xs;
        this.ys = ys;
    }

    /** Not Android's: an event; `points` holds x, y of each pointer, in the order of `ids`. */
    public static MotionEvent of(int action, int index, int[] ids, float... points) {
        float[] xs = new float[ids.length];
        float[] ys = new float[ids.length];
        for (int i = 0; i < ids.length; ++i) {
            xs[i] = points[2 * i];
            ys[i] = points[2 * i + 1];
        }
        return new MotionEvent(action, index, ids, xs, ys);
    }

    public int getActionMasked() {
        return action;
    }

    public int getActionIndex() {
        return index;
    }

    public int getPointerCount() {
        return ids.length;
    }

    public int getPointerId(int pointerIndex) {
        return ids[pointerIndex];
    }

    public float getX(int pointerIndex) {
        return xs[pointerIndex];
    }

    public float getY(int pointerIndex) {
        return ys[pointerIndex];
    }
}
