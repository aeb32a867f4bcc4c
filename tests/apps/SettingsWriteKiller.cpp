// A test-only library preloaded into velkcat (LD_PRELOAD) that kills the process at a chosen
// step of its settings writes. The steps are the calls that write "settings.txt" through its
// temporary file: opening "settings.txt.tmp", each write to it, its flush, its close, the rename
// over "settings.txt", and the flush of the folder after it. With VELK_KILL_AT_STEP=N the N-th
// step (counting from 1 over the whole run) is not made: the process is killed with SIGKILL just
// before it, except that a write puts half its bytes down first (a write torn by the kill).
// VELK_STEP_LOG names a file that gets one line per step ("3 write"), so a test can count the
// steps of a run. Nothing of this is linked into the game.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

int settingsTmpFd = -1;
int folderFd = -1;
bool renamed = false;
long stepCount = 0;

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

long killAt() {
    const char* at = std::getenv("VELK_KILL_AT_STEP");
    return at ? std::atol(at) : 0;
}

// Counts a step; true when the process must die at it.
bool step(const char* what) {
    ++stepCount;
    if (const char* log = std::getenv("VELK_STEP_LOG")) {
        using Write = ssize_t (*)(int, const void*, size_t);
        int fd = real<int (*)(const char*, int, ...)>("open")(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            char line[64];
            int n = std::snprintf(line, sizeof line, "%ld %s\n", stepCount, what);
            real<Write>("write")(fd, line, static_cast<size_t>(n));
            real<int (*)(int)>("close")(fd);
        }
    }
    return stepCount == killAt();
}

void die() {
    ::kill(::getpid(), SIGKILL);
    for (;;) ::pause();
}

int openWith(const char* name, const char* path, int flags, mode_t mode) {
    const bool tmp = endsWith(path, "settings.txt.tmp");
    if (tmp && step("open")) die();
    int fd = real<int (*)(const char*, int, ...)>(name)(path, flags, mode);
    if (tmp) {
        settingsTmpFd = fd;
    } else if (renamed && (flags & O_DIRECTORY)) {
        // The folder opened right after the rename is the one whose flush makes it last.
        folderFd = fd;
        renamed = false;
    }
    return fd;
}

mode_t modeOf(int flags, va_list args) {
    return (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = modeOf(flags, args);
    va_end(args);
    return openWith("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = modeOf(flags, args);
    va_end(args);
    return openWith("open64", path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t size) {
    using Write = ssize_t (*)(int, const void*, size_t);
    if (fd >= 0 && fd == settingsTmpFd && step("write")) {
        real<Write>("write")(fd, bytes, size / 2);
        die();
    }
    return real<Write>("write")(fd, bytes, size);
}

int fsync(int fd) {
    if (fd >= 0 && (fd == settingsTmpFd || fd == folderFd) && step(fd == folderFd ? "flush-folder" : "flush"))
        die();
    return real<int (*)(int)>("fsync")(fd);
}

int close(int fd) {
    if (fd >= 0 && fd == settingsTmpFd) {
        if (step("close")) die();
        settingsTmpFd = -1;
    }
    if (fd >= 0 && fd == folderFd) folderFd = -1;
    return real<int (*)(int)>("close")(fd);
}

int rename(const char* from, const char* to) {
    const bool settings = endsWith(from, "settings.txt.tmp") && endsWith(to, "settings.txt");
    if (settings && step("rename")) die();
    int result = real<int (*)(const char*, const char*)>("rename")(from, to);
    if (settings && result == 0) renamed = true;
    return result;
}

}  // extern "C"
