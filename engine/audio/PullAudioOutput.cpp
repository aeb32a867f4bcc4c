#include "audio/PullAudioOutput.h"

#include <algorithm>

#include "audio/Mixer.h"

namespace eng {

bool PullAudioOutput::start(Mixer& mixer, std::string&) {
    std::lock_guard lock(mutex_);
    mixer_ = &mixer;
    return true;
}

void PullAudioOutput::stop() {
    std::lock_guard lock(mutex_);
    mixer_ = nullptr;
}

void PullAudioOutput::setPaused(bool paused) {
    paused_.store(paused);
}

void PullAudioOutput::pull(int16_t* out, size_t frames) {
    std::lock_guard lock(mutex_);
    if (mixer_ && !paused_.load()) {
        mixer_->render(out, frames);
    } else {
        std::fill(out, out + frames * Mixer::kChannels, int16_t{0});
    }
}

}  // namespace eng
