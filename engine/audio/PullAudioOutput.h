// The output a host pulls from: its audio thread asks for a buffer of frames whenever the
// device wants one (on a phone the Java side's AudioTrack thread, through a native call). It
// opens no device of its own. Paused, stopped or not yet started, a pull gets silence and the
// mix does not move on.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "audio/AudioOutput.h"

namespace eng {

class PullAudioOutput : public AudioOutput {
public:
    bool start(Mixer& mixer, std::string& why) override;
    void stop() override;
    void setPaused(bool paused) override;

    // Fills `frames` interleaved stereo frames at kMixRate. Any thread.
    void pull(int16_t* out, size_t frames);

private:
    std::mutex mutex_;
    Mixer* mixer_ = nullptr;
    std::atomic<bool> paused_{false};
};

}  // namespace eng
