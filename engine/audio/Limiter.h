// Keeps the mix under full scale however many loud sounds play at once. A sum whose loudest
// channel would pass the ceiling has its gain cut at once, on that very frame, to just reach
// the ceiling; the gain then recovers smoothly (about a tenth of a second) as the mix quietens.
// The cut comes on the frame itself, so no sample ever exceeds the ceiling and the output is never
// clipped; a mix that stays under the ceiling passes unchanged.
#pragma once

#include <cstddef>

namespace eng {

class Limiter {
public:
    // The loudest the output may be, a fraction of full scale (about -0.5 dBFS).
    static constexpr float kCeiling = 0.944f;
    // Seconds the gain takes to recover about two thirds of the way back to 1.
    static constexpr float kRelease = 0.1f;

    explicit Limiter(int rate);

    // Limits `frames` frames of `channels` interleaved samples in place.
    void process(float* samples, size_t frames, int channels);

private:
    float gain_ = 1.0f;
    float recovery_;  // the part of the way back to 1 the gain goes each frame
};

}  // namespace eng
