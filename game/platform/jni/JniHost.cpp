#include "platform/jni/JniHost.h"

#include "core/Diagnostics.h"

namespace velk {
namespace {

// A thread of the library's own that had to be attached to the VM is detached when it ends, so
// the VM never waits for it or keeps its Java thread object.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment attachment;

}  // namespace

JNIEnv* JniHost::environment(JavaVM* vm) {
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
    attachment.vm = vm;
    return attached;
}

jmethodID JniHost::find(JNIEnv* env, const std::string& method, const char* signature) {
    jmethodID id = env->GetStaticMethodID(class_, method.c_str(), signature);
    // A missing method leaves a NoSuchMethodError pending, which would abort the next JNI call.
    if (!id) env->ExceptionClear();
    return id;
}

void JniHost::clearThrown(JNIEnv* env, const std::string& method) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionClear();
    eng::reportProblem(eng::ProblemKind::Other, "host method " + method + " threw an exception");
}

void JniHost::call(const std::string& method) {
    JNIEnv* env = environment(vm_);
    if (!env || !class_) return;
    jmethodID id = find(env, method, "()V");
    if (!id) return;
    env->CallStaticVoidMethod(class_, id);
    clearThrown(env, method);
}

std::string JniHost::callString(const std::string& method) {
    JNIEnv* env = environment(vm_);
    if (!env || !class_) return {};
    jmethodID id = find(env, method, "()Ljava/lang/String;");
    if (!id) return {};
    auto answer = static_cast<jstring>(env->CallStaticObjectMethod(class_, id));
    // Cleared before the answer is touched, since GetStringUTFChars must not be called with an
    // exception pending.
    clearThrown(env, method);
    if (!answer) return {};
    std::string text;
    if (const char* chars = env->GetStringUTFChars(answer, nullptr)) {
        text = chars;
        env->ReleaseStringUTFChars(answer, chars);
    }
    // Released by hand because a thread attached from native code has no Java frame to return to,
    // so local references would pile up until it detaches.
    env->DeleteLocalRef(answer);
    return text;
}

}  // namespace velk
