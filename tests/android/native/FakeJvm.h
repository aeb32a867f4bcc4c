// A stand-in for the VM as the library's JNI glue sees it, for calling the exported entry points
// straight from a test: a JavaVM that tracks, per thread, whether the thread is attached (and
// records every attach and detach with the thread that made it), and a JNIEnv with the few
// functions the entries use, any of which can be told to throw a C++ exception instead of
// answering, as if something inside the entry had thrown. Strings are std::string objects
// passed as jstring.
#pragma once

#include <jni.h>

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakejvm {

// Where the planted exception is thrown from.
enum class Throw { Nowhere, ReadingAString, MakingAString, ReadingAnArray, FindingAClass };

struct Event {
    bool attach;  // else a detach
    std::thread::id thread;
};

class FakeJvm {
public:
    static FakeJvm& instance();

    JavaVM* vm() { return &vm_; }
    JNIEnv* env() { return &env_; }
    jstring string(const std::string& text);

    void plant(Throw where) { throw_ = where; }
    // The calling thread counts as one the VM made (attached from its start).
    void adoptCallingThread();
    std::vector<Event> events();

private:
    FakeJvm();
    static void maybeThrow(Throw where);

    JNINativeInterface_ envFunctions_{};
    JNIInvokeInterface_ vmFunctions_{};
    JNIEnv env_{};
    JavaVM vm_{};
    Throw throw_ = Throw::Nowhere;
    std::mutex lock_;
    std::deque<std::string> strings_;
    std::vector<Event> events_;
};

}  // namespace fakejvm
