#include "FakeJvm.h"

#include <stdexcept>

namespace fakejvm {
namespace {

thread_local bool attached = false;

FakeJvm& jvm() {
    return FakeJvm::instance();
}

}  // namespace

FakeJvm& FakeJvm::instance() {
    static FakeJvm* one = new FakeJvm();
    return *one;
}

void FakeJvm::maybeThrow(Throw where) {
    if (jvm().throw_ == where) throw std::runtime_error("planted in the VM");
}

FakeJvm::FakeJvm() {
    env_.functions = &envFunctions_;
    vm_.functions = &vmFunctions_;
    envFunctions_.GetStringUTFChars = [](JNIEnv*, jstring s, jboolean*) -> const char* {
        maybeThrow(Throw::ReadingAString);
        return reinterpret_cast<std::string*>(s)->c_str();
    };
    envFunctions_.ReleaseStringUTFChars = [](JNIEnv*, jstring, const char*) {};
    envFunctions_.NewStringUTF = [](JNIEnv*, const char* text) {
        maybeThrow(Throw::MakingAString);
        return jvm().string(text);
    };
    envFunctions_.GetArrayLength = [](JNIEnv*, jarray) -> jsize {
        maybeThrow(Throw::ReadingAnArray);
        return 4096;
    };
    envFunctions_.SetShortArrayRegion = [](JNIEnv*, jshortArray, jsize, jsize, const jshort*) {};
    envFunctions_.FindClass = [](JNIEnv*, const char*) -> jclass {
        maybeThrow(Throw::FindingAClass);
        return nullptr;  // no host classes: host calls go nowhere
    };
    envFunctions_.ExceptionClear = [](JNIEnv*) {};
    envFunctions_.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };

    vmFunctions_.GetEnv = [](JavaVM*, void** env, jint) -> jint {
        if (!attached) return JNI_EDETACHED;
        *env = jvm().env();
        return JNI_OK;
    };
    vmFunctions_.AttachCurrentThread = [](JavaVM*, void** env, void*) -> jint {
        attached = true;
        *env = jvm().env();
        std::lock_guard guard(jvm().lock_);
        jvm().events_.push_back({true, std::this_thread::get_id()});
        return JNI_OK;
    };
    vmFunctions_.DetachCurrentThread = [](JavaVM*) -> jint {
        attached = false;
        std::lock_guard guard(jvm().lock_);
        jvm().events_.push_back({false, std::this_thread::get_id()});
        return JNI_OK;
    };
}

jstring FakeJvm::string(const std::string& text) {
    std::lock_guard guard(lock_);
    return reinterpret_cast<jstring>(&strings_.emplace_back(text));
}

void FakeJvm::adoptCallingThread() {
    attached = true;
}

std::vector<Event> FakeJvm::events() {
    std::lock_guard guard(lock_);
    return events_;
}

}  // namespace fakejvm
