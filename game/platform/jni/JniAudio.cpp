// The native side of com.velk.catcare.VelkAudioOutput: its AudioTrack thread asks for the mix,
// a buffer at a time, as interleaved stereo 16-bit frames at the rate it asks for first.
#include "platform/jni/JniAudio.h"

#include <jni.h>

#include <cstdint>
#include <vector>

#include "audio/Mixer.h"
#include "platform/jni/JniGuard.h"

namespace velk {

std::shared_ptr<eng::PullAudioOutput> hostAudioOutput() {
    static const auto output = std::make_shared<eng::PullAudioOutput>();
    return output;
}

}  // namespace velk

extern "C" {

JNIEXPORT jint JNICALL Java_com_velk_catcare_VelkAudioOutput_nativeSampleRate(JNIEnv*, jclass) {
    return eng::kMixRate;
}

// Fills the first `frames` frames of `pcm` and answers how many it filled: 0 when the array
// cannot hold them (or is null).
JNIEXPORT jint JNICALL Java_com_velk_catcare_VelkAudioOutput_nativeRender(JNIEnv* env, jclass,
                                                                          jshortArray pcm, jint frames) {
    return velk::jni::guarded("nativeRender", static_cast<jint>(0), [&]() -> jint {
        if (!pcm || frames <= 0 || env->GetArrayLength(pcm) / eng::Mixer::kChannels < frames) return 0;
        // The one audio thread reuses its buffer, so a steady stream allocates nothing.
        thread_local std::vector<int16_t> buffer;
        buffer.resize(static_cast<size_t>(frames) * eng::Mixer::kChannels);
        velk::hostAudioOutput()->pull(buffer.data(), static_cast<size_t>(frames));
        env->SetShortArrayRegion(pcm, 0, static_cast<jsize>(buffer.size()), buffer.data());
        return frames;
    });
}

}  // extern "C"
