package android.content.res;

import android.os.ParcelFileDescriptor;
import java.io.Closeable;
import java.io.IOException;

/**
 * Stand-in for Android's AssetFileDescriptor: an asset stored uncompressed in the app's package,
 * as the package file's descriptor, the asset's first byte in it and its length.
 */
public class AssetFileDescriptor implements Closeable {
    public static final long UNKNOWN_LENGTH = -1;

    private final ParcelFileDescriptor fd;
    private final long startOffset;
    private final long length;
    private boolean closed;

    public AssetFileDescriptor(ParcelFileDescriptor fd, long startOffset, long length) {
        this.fd = fd;
        this.startOffset = startOffset;
        this.length = length;
    }

    public ParcelFileDescriptor getParcelFileDescriptor() {
        return fd;
    }

    public long getStartOffset() {
        return startOffset;
    }

    public long getLength() {
        return length;
    }

    @Override
    public void close() throws IOException {
        closed = true;
        fd.close();
    }

    /** Not Android's: whether it was closed. */
    public boolean isClosed() {
        return closed;
    }
}
