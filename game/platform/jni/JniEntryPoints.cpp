// The library's face to Java. JNI_OnLoad keeps the VM and global references to the host's two
// classes; the exported functions follow the JNI naming rule for
//   com.velk.catcare.ADRewardVideoManager — the host's reward-video callbacks, and
//   com.velk.catcare.VelkNative           — what a Java activity drives the game with.
// Everything is called on the game thread, the one that calls VelkNative.step.
#include <jni.h>

#include <memory>
#include <string>

#include "app/GameEntry.h"
#include "director/Director.h"
#include "display/Display.h"
#include "platform/GameLaunch.h"
#include "platform/jni/JniAudio.h"
#include "platform/jni/JniHost.h"

namespace {

constexpr const char* kUtilityClass = "com/velk/catcare/VelkUtils";
constexpr const char* kRewardVideoClass = "com/velk/catcare/ADRewardVideoManager";

JavaVM* gVm = nullptr;
jclass gUtility = nullptr;
jclass gRewardVideo = nullptr;
// The window of a run started with its own surface; none for a headless run.
std::unique_ptr<eng::Display> gDisplay;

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

bool launch(JNIEnv* env, jint width, jint height, jstring dataDir, jstring assetsDir) {
    velk::LaunchOptions options;
    options.window = {static_cast<float>(width), static_cast<float>(height)};
    options.dataDir = text(env, dataDir);
    options.assetsDir = text(env, assetsDir);
    options.host = std::make_shared<velk::JniHost>(gVm, gUtility);
    options.audioOutput = velk::hostAudioOutput();
    return velk::launchGame(options);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_velk_catcare_ADRewardVideoManager_onRewardVideoSuccess(JNIEnv*, jclass) {
    velk::onRewardVideoSuccess();
}

JNIEXPORT void JNICALL Java_com_velk_catcare_ADRewardVideoManager_onRewardVideoClose(JNIEnv*, jclass) {
    velk::onRewardVideoClose();
}

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    gVm = vm;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    gUtility = globalClass(env, kUtilityClass);
    gRewardVideo = globalClass(env, kRewardVideoClass);
    // Bound explicitly as well as by exported name, so the callbacks work however the library's
    // symbols are exported.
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
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_start(JNIEnv* env, jclass, jint width,
                                                                  jint height, jstring dataDir,
                                                                  jstring assetsDir) {
    gDisplay.reset();
    return launch(env, width, height, dataDir, assetsDir) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_startWithSurface(JNIEnv* env, jclass, jint width,
                                                                             jint height, jstring dataDir,
                                                                             jstring assetsDir) {
    gDisplay.reset();
    eng::DisplayOptions display;
    display.size = {static_cast<float>(width), static_cast<float>(height)};
    display.resizable = false;
    gDisplay = eng::Display::open(display);
    if (!gDisplay) return JNI_FALSE;
    return launch(env, width, height, dataDir, assetsDir) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_stop(JNIEnv*, jclass) {
    velk::stopGame();
    gDisplay.reset();
    eng::Host::install(nullptr);
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_screenshot(JNIEnv* env, jclass, jstring path) {
    return gDisplay && gDisplay->saveScreenshot(text(env, path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_step(JNIEnv*, jclass, jfloat seconds) {
    eng::Director::instance().step(seconds);
}

// Android reports touches from the top-left corner; the game counts y upwards.
JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_touch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                              jfloat y) {
    auto& director = eng::Director::instance();
    eng::Vec2 at{x, director.getWindowSize().height - y};
    switch (phase) {
        case 0:
            director.touchBegan(id, at);
            break;
        case 1:
            director.touchMoved(id, at);
            break;
        case 2:
            director.touchEnded(id, at);
            break;
        case 3:
            director.touchCancelled(id, at);
            break;
        default:
            break;
    }
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_backKey(JNIEnv*, jclass) {
    auto& director = eng::Director::instance();
    director.keyPressed(eng::KeyCode::Back);
    director.keyReleased(eng::KeyCode::Back);
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_pause(JNIEnv*, jclass) {
    eng::Director::instance().enterBackground();
}

JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_resume(JNIEnv*, jclass) {
    eng::Director::instance().enterForeground();
}

JNIEXPORT jstring JNICALL Java_com_velk_catcare_VelkNative_describeState(JNIEnv* env, jclass) {
    return env->NewStringUTF(velk::describeState().dump().c_str());
}

JNIEXPORT jboolean JNICALL Java_com_velk_catcare_VelkNative_changeScene(JNIEnv* env, jclass, jstring scene) {
    return velk::changeScene(text(env, scene)) ? JNI_TRUE : JNI_FALSE;
}

// The game's own way into the host, for a Java side that wants to check its utility class.
JNIEXPORT void JNICALL Java_com_velk_catcare_VelkNative_hostCall(JNIEnv* env, jclass, jstring method) {
    eng::Host::invoke(text(env, method));
}

JNIEXPORT jstring JNICALL Java_com_velk_catcare_VelkNative_hostCallString(JNIEnv* env, jclass,
                                                                          jstring method) {
    return env->NewStringUTF(eng::Host::invokeString(text(env, method)).c_str());
}

}  // extern "C"
