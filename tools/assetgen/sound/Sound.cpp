/*
 * Holds the buffer that synthesis mixes into and turns it into bytes. The length is fixed at
 * construction, add sums values into it, and wav puts a 44-byte header before the output of pcm16.
 */
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pack/PackError.h"

namespace assetgen {

Sound::Sound(double seconds, bool loops) : loops_(loops) {
    // Negating the comparison refuses NaN as well as zero and negative lengths.
    if (!(seconds > 0) || seconds > 600) throw PackError("a sound must last between 0 and 600 seconds");
    samples_.assign(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f);
}

void Sound::add(long index, double value) {
    const long n = static_cast<long>(samples_.size());
    // The remainder keeps the sign of index, hence the second step: with n = 100, -3 becomes 97.
    if (loops_) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return;
    samples_[static_cast<size_t>(index)] += static_cast<float>(value);
}

void Sound::normalize(double peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    if (loudest == 0) return;
    const float gain = static_cast<float>(peak) / loudest;
    for (float& s : samples_) s *= gain;
}

std::string Sound::pcm16() const {
    std::string out;
    out.reserve(samples_.size() * 2);
    for (float s : samples_) {
        // Clamping first keeps the result within -32767..32767, so the cast cannot overflow.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        const auto u = static_cast<uint16_t>(v);
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
    return out;
}

std::string Sound::wav() const {
    const std::string data = pcm16();
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size leaves out its own eight-byte chunk header: 36 more header bytes plus the
    // samples.
    u32(static_cast<uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(static_cast<uint32_t>(data.size()));
    return out + data;
}

}  // namespace assetgen
