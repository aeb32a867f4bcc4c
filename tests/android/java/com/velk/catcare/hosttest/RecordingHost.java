package com.velk.catcare.hosttest;

import com.velk.catcare.VelkHost;
import java.util.ArrayList;
import java.util.List;

/** A host that only remembers, in order, every call the game made. */
final class RecordingHost implements VelkHost {
    static final String PICTURE = "/pictures/velk-1.png";

    private final List<String> calls = new ArrayList<>();

    @Override
    public void onHostCall(String method) {
        calls.add(method);
    }

    @Override
    public String picturePath() {
        calls.add("getSDPictures");
        return PICTURE;
    }

    /** The calls since the last take, and forgets them. */
    List<String> take() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }
}
