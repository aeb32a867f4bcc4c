package android.os;

import java.io.Closeable;
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.IOException;

/**
 * Stand-in for Android's ParcelFileDescriptor: an open file's descriptor number. open reads the
 * number out of a FileInputStream's descriptor (the JVM keeps it in a private field, reached with
 * --add-opens java.base/java.io); adoptFd takes any number, open or not.
 */
public class ParcelFileDescriptor implements Closeable {
    public static final int MODE_READ_ONLY = 0x10000000;

    private final FileInputStream stream;
    private final int fd;

    private ParcelFileDescriptor(FileInputStream stream, int fd) {
        this.stream = stream;
        this.fd = fd;
    }

    public static ParcelFileDescriptor open(File file, int mode) throws IOException {
        if (mode != MODE_READ_ONLY) throw new IllegalArgumentException("the stand-in opens files for reading");
        FileInputStream stream = new FileInputStream(file);
        try {
            java.lang.reflect.Field number = FileDescriptor.class.getDeclaredField("fd");
            number.setAccessible(true);
            return new ParcelFileDescriptor(stream, number.getInt(stream.getFD()));
        } catch (ReflectiveOperationException e) {
            stream.close();
            throw new IOException("no descriptor number for " + file, e);
        }
    }

    public static ParcelFileDescriptor adoptFd(int fd) {
        return new ParcelFileDescriptor(null, fd);
    }

    public int getFd() {
        return fd;
    }

    @Override
    public void close() throws IOException {
        if (stream != null) stream.close();
    }
}
