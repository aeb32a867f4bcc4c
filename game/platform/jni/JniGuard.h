// What keeps C++ exceptions on our side of the JNI boundary: every entry point runs its whole
// body, JNIEnv calls included, through guarded(). An exception that reaches the VM would abort
// the app, so one that is thrown is reported instead (to the log the host reads, naming the
// entry and what was thrown) and the entry answers as a failure: false, null, 0 or JNI_ERR.
#pragma once

#include <jni.h>

#include <exception>
#include <string>

namespace velk::jni {

// Reports that `entry` met an exception (`what` null when it was not a std::exception).
void reportThrown(const char* entry, const char* what) noexcept;

template <typename Result, typename Body>
Result guarded(const char* entry, Result failed, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        reportThrown(entry, e.what());
    } catch (...) {
        reportThrown(entry, nullptr);
    }
    return failed;
}

template <typename Body>
void guarded(const char* entry, Body&& body) noexcept {
    guarded(entry, 0, [&] {
        body();
        return 0;
    });
}

// A text answer: `body`'s text, or `failed` when it throws; null when not even a Java string
// can be made.
template <typename Body>
jstring guardedText(JNIEnv* env, const char* entry, const char* failed, Body&& body) noexcept {
    return guarded(entry, static_cast<jstring>(nullptr), [&] {
        const std::string text = guarded(entry, std::string(failed), body);
        return env->NewStringUTF(text.c_str());
    });
}

}  // namespace velk::jni
