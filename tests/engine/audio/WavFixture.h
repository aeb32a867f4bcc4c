// Sound fixtures made in the test: a 16-bit PCM WAV file of given samples (interleaved when
// stereo), rate and channels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline std::string wavFile(const std::vector<int16_t>& samples, int rate, int channels = 1) {
    std::string out;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    put(36 + bytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate * 2 * channels), 4);
    put(static_cast<uint32_t>(2 * channels), 2);
    put(16, 2);
    out += "data";
    put(bytes, 4);
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return out;
}
