#include "audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

Limiter::Limiter(int rate) : recovery_(1.0f - std::exp(-1.0f / (kRelease * static_cast<float>(rate)))) {}

void Limiter::process(float* samples, size_t frames, int channels) {
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
        // Down at once, back up gradually, never above what this frame allows.
        gain_ = std::min(allowed, gain_ + (1.0f - gain_) * recovery_);
        for (int c = 0; c < channels; ++c) frame[c] *= gain_;
    }
}

}  // namespace eng
