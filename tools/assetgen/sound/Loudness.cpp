#include "sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen::loudness {
namespace {

double toDb(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

double fromDb(double db) {
    return std::pow(10.0, db / 20);
}

// `samples` scaled by `gain`, then limited to `ceiling`. The gain each sample needs is smoothed
// twice: backwards, so it slides down over about a millisecond before a peak, and forwards, so it
// recovers over about 40 ms after; both only lower it, so no sample passes the ceiling.
std::vector<float> scaledAndLimited(const std::vector<float>& samples, double gain, double ceiling) {
    const size_t n = samples.size();
    std::vector<double> g(n);
    for (size_t i = 0; i < n; ++i) {
        const double x = std::fabs(samples[i] * gain);
        g[i] = x > ceiling ? ceiling / x : 1.0;
    }
    const double attack = 1 - std::exp(-1.0 / (0.001 * Sound::kRate));
    const double release = 1 - std::exp(-1.0 / (0.040 * Sound::kRate));
    for (size_t i = n - 1; i-- > 0;) g[i] = std::min(g[i], g[i + 1] + (1 - g[i + 1]) * attack);
    for (size_t i = 1; i < n; ++i) g[i] = std::min(g[i], g[i - 1] + (1 - g[i - 1]) * release);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<float>(samples[i] * gain * g[i]);
    return out;
}

double meanDb(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? toDb(0) : toDb(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace

double targetDb(Sound::Role role) {
    return role == Sound::Role::Music ? kEffectDb - kMusicUnderDb : kEffectDb;
}

double meanLevelDb(const Sound& sound) {
    return meanDb(sound.samples());
}

double peakDb(const Sound& sound) {
    float loudest = 0;
    for (float s : sound.samples()) loudest = std::max(loudest, std::fabs(s));
    return toDb(loudest);
}

Sound levelled(const Sound& sound) {
    Sound out = sound;
    const double start = meanLevelDb(sound);
    if (!std::isfinite(start)) return out;
    const double target = targetDb(sound.role());
    // Limiting takes some level away, so the gain is raised by what is missing until it lands.
    double gainDb = target - start;
    for (int round = 0; round < 12; ++round) {
        out.samples() = scaledAndLimited(sound.samples(), fromDb(gainDb), fromDb(kCeilingDb));
        const double missing = target - meanLevelDb(out);
        if (std::fabs(missing) < 0.02) break;
        gainDb = std::min(gainDb + missing, 60.0);
    }
    return out;
}

}  // namespace assetgen::loudness
