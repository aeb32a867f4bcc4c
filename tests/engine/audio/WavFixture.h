// Sound fixtures made in the test: a mono 16-bit PCM WAV file of given samples and rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline std::string monoWav(const std::vector<int16_t>& samples, int rate) {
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
    put(1, 2);  // mono
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(bytes, 4);
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return out;
}
