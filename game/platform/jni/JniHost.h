// The host calls of a phone: every eng::Host call becomes a static method call on the host
// application's utility class (com.velk.catcare.VelkUtils), looked up by name each time —
// "()V" for plain calls, "()Ljava/lang/String;" for string answers. A method the class lacks is
// skipped silently (its NoSuchMethodError cleared, so Java never sees it); an exception thrown
// by a host method is cleared and reported once.
#pragma once

#include <jni.h>

#include "host/Host.h"

namespace velk {

class JniHost : public eng::Host {
public:
    // `utilityClass` is a global reference the caller keeps alive; null makes every call a no-op.
    JniHost(JavaVM* vm, jclass utilityClass) : vm_(vm), class_(utilityClass) {}

    void call(const std::string& method) override;
    std::string callString(const std::string& method) override;

    // The calling thread's environment, attaching the thread to the VM if it is not yet (and
    // detaching it again when the thread ends).
    static JNIEnv* environment(JavaVM* vm);

private:
    jmethodID find(JNIEnv* env, const std::string& method, const char* signature);
    void clearThrown(JNIEnv* env, const std::string& method);

    JavaVM* vm_;
    jclass class_;
};

}  // namespace velk
