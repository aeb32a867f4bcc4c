// A decoded sound, ready to mix: float samples (full scale is 1; a decoder's overshoot past it
// is kept for the mixer's limiter rather than clipped) at the mixer's rate, interleaved when
// there are two channels. Sounds are decoded whole, once, and shared by every voice that
// plays them, so a sound replayed on each tap costs neither disk access nor decoding.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

// Frames a second of every decoded sound and of the mix.
inline constexpr int kMixRate = 44100;

struct PcmSound {
    int channels = 1;  // 1 (mono) or 2 (stereo)
    std::vector<float> samples;

    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

}  // namespace eng
