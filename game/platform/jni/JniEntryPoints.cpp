// The library's face to Java. JNI_OnLoad keeps the VM and global references to the host's two
// classes; the exported functions follow the JNI naming rule for
//   com.velk.catcare.ADRewardVideoManager — the host's reward-video callbacks, and
//   com.velk.catcare.VelkNative           — what the app's GL view drives the game with.
// Each entry hands over to the phone entries (platform/PhoneGame), whose thread rules hold
// here: the game thread is the view's render thread; touches, the back key, low memory and the
// callbacks may come from any thread. No C++ exception leaves an entry: it is caught,
// reported (the log the host reads) and answered as a failure.
#include <jni.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/GameEntry.h"
#include "app/GameVersion.h"
#include "audio/Audio.h"
#include "core/Diagnostics.h"
#include "platform/PhoneGame.h"
#include "platform/jni/JniAudio.h"
#include "platform/jni/JniGuard.h"
#include "platform/jni/JniHost.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

using velk::jni::guarded;
using velk::jni::guardedText;

constexpr const char* kUtilityClass = "com/velk/catcare/VelkUtils";
constexpr const char* kRewardVideoClass = "com/velk/catcare/ADRewardVideoManager";

JavaVM* gVm = nullptr;
jclass gUtility = nullptr;
jclass gRewardVideo = nullptr;

// A global reference to the class, or null (with the pending ClassNotFoundError cleared).
jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        env->ExceptionClear();
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

std::string text(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) return {};
    std::string out = chars;
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

jboolean answer(bool ok) {
    return ok ? JNI_TRUE : JNI_FALSE;
}

// What every start takes from Java besides the assets.
velk::LaunchOptions launchOptions(JNIEnv* env, jint width, jint height, jstring dataDir) {
    velk::LaunchOptions options;
    options.window = {static_cast<float>(width), static_cast<float>(height)};
    options.dataDir = text(env, dataDir);
    options.host = std::make_shared<velk::JniHost>(gVm, gUtility);
    options.audioOutput = velk::hostAudioOutput();
    return options;
}

#ifdef __ANDROID__
void androidLog(bool problem, const std::string& line) {
    __android_log_write(problem ? ANDROID_LOG_WARN : ANDROID_LOG_INFO, "velk", line.c_str());
}
#endif

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_velk_catcare_ADRewardVideoManager_onRewardVideoSuccess(JNIEnv*, jclass) {
    guarded("onRewardVideoSuccess", [] { velk::phone::rewardVideoReady(); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_ADRewardVideoManager_onRewardVideoClose(JNIEnv*, jclass) {
    guarded("onRewardVideoClose", [] { velk::phone::rewardVideoClosed(); });
}

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Failing here fails System.loadLibrary, with the reason in the log.
    return guarded("JNI_OnLoad", static_cast<jint>(JNI_ERR), [&]() -> jint {
        gVm = vm;
        JNIEnv* env = nullptr;
        if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
#ifdef __ANDROID__
        eng::setLogSink(androidLog);
#endif
        gUtility = globalClass(env, kUtilityClass);
        gRewardVideo = globalClass(env, kRewardVideoClass);
        // Bound explicitly as well as by exported name, so the callbacks work however the
        // library's symbols are exported.
        if (gRewardVideo) {
            JNINativeMethod callbacks[] = {
                {const_cast<char*>("onRewardVideoSuccess"), const_cast<char*>("()V"),
                 reinterpret_cast<void*>(&Java_com_velk_catcare_ADRewardVideoManager_onRewardVideoSuccess)},
                {const_cast<char*>("onRewardVideoClose"), const_cast<char*>("()V"),
                 reinterpret_cast<void*>(&Java_com_velk_catcare_ADRewardVideoManager_onRewardVideoClose)},
            };
            if (env->RegisterNatives(gRewardVideo, callbacks, 2) != JNI_OK) env->ExceptionClear();
        }
        return JNI_VERSION_1_6;
    });
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_start(JNIEnv* env, jclass, jint width,
                                                                  jint height, jstring dataDir,
                                                                  jstring assetsDir) {
    return guarded("start", JNI_FALSE, [&] {
        auto options = launchOptions(env, width, height, dataDir);
        options.assetsDir = text(env, assetsDir);
        return answer(velk::phone::start(options));
    });
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_startWithAssetPack(JNIEnv* env, jclass,
                                                                               jint width, jint height,
                                                                               jstring dataDir, jint fd,
                                                                               jlong offset, jlong length) {
    return guarded("startWithAssetPack", JNI_FALSE, [&] {
        auto options = launchOptions(env, width, height, dataDir);
        options.assetPack = eng::PackDescriptor{fd, offset, length};
        return answer(velk::phone::start(options));
    });
}

JNIEXPORT jstring JNICALL Java_com_velk_catcare_VelkNative_version(JNIEnv* env, jclass) {
    return guardedText(env, "version", "", [] { return std::string(velk::gameVersion()); });
}

JNIEXPORT jstring JNICALL Java_com_velk_catcare_VelkNative_lastError(JNIEnv* env, jclass) {
    return guardedText(env, "lastError", "unknown", [] { return velk::phone::lastError(); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_stop(JNIEnv*, jclass) {
    guarded("stop", [] {
        velk::phone::stop();
        eng::Host::install(nullptr);
    });
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_surfaceCreated(JNIEnv*, jclass) {
    return guarded("surfaceCreated", JNI_FALSE, [] { return answer(velk::phone::surfaceCreated()); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_surfaceChanged(JNIEnv*, jclass, jint width,
                                                                       jint height) {
    guarded("surfaceChanged", [&] { velk::phone::surfaceChanged(width, height); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_drawFrame(JNIEnv*, jclass) {
    guarded("drawFrame", [] { velk::phone::drawFrame(); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_step(JNIEnv*, jclass, jfloat seconds) {
    guarded("step", [&] { velk::phone::drawFrame(seconds); });
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_screenshot(JNIEnv* env, jclass, jstring path) {
    return guarded("screenshot", JNI_FALSE, [&] { return answer(velk::phone::screenshot(text(env, path))); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_touch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                              jfloat y) {
    guarded("touch", [&] {
        if (phase < 0 || phase > static_cast<jint>(eng::TouchPhase::Cancelled)) return;
        velk::phone::touch(static_cast<eng::TouchPhase>(phase), id, x, y);
    });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_backKey(JNIEnv*, jclass) {
    guarded("backKey", [] { velk::phone::backKey(); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_pause(JNIEnv*, jclass) {
    guarded("pause", [] { velk::phone::pause(); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_resume(JNIEnv*, jclass) {
    guarded("resume", [] { velk::phone::resume(); });
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_lowMemory(JNIEnv*, jclass) {
    guarded("lowMemory", [] { velk::phone::lowMemory(); });
}

JNIEXPORT jstring JNICALL Java_com_velk_catcare_VelkNative_describeState(JNIEnv* env, jclass) {
    return guardedText(env, "describeState", "{}", [] { return velk::describeState().dump(); });
}

JNIEXPORT jstring JNICALL Java_com_velk_catcare_VelkNative_soundState(JNIEnv* env, jclass) {
    return guardedText(env, "soundState", "{}", [] {
        auto& audio = eng::Audio::instance();
        return nlohmann::json{{"musicPlaying", audio.isMusicPlaying()},
                              {"outputPaused", audio.isOutputPaused()}}
            .dump();
    });
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_changeScene(JNIEnv* env, jclass, jstring scene) {
    return guarded("changeScene", JNI_FALSE, [&] { return answer(velk::changeScene(text(env, scene))); });
}

// The game's own way into the host, for a Java side that wants to check its utility class.
JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_hostCall(JNIEnv* env, jclass, jstring method) {
    guarded("hostCall", [&] { eng::Host::invoke(text(env, method)); });
}

JNIEXPORT jstring JNICALL Java_com_velk_catcare_VelkNative_hostCallString(JNIEnv* env, jclass,
                                                                          jstring method) {
    return guardedText(env, "hostCallString", "", [&] { return eng::Host::invokeString(text(env, method)); });
}

}  // extern "C"
