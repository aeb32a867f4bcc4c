#include "sound/Synth.h"

#include <cmath>

namespace assetgen::synth {

namespace {
constexpr double kTwoPi = 2 * M_PI;

long sampleAt(double seconds) {
    return std::lround(seconds * Sound::kRate);
}

double waveform(Wave wave, double phase) {
    const double t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * t);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(t - 0.5);
        case Wave::Square:
            return t < 0.5 ? 0.6 : -0.6;
        case Wave::Saw:
            return 2 * t - 1;
    }
    return 0;
}

double envelopeAt(const Envelope& e, double t, double length) {
    auto held = [&](double u) {
        if (u < e.attack) return u / e.attack;
        const double d = (u - e.attack) / std::max(e.decay, 1e-6);
        return e.sustain + (1 - e.sustain) * std::exp(-3 * d);
    };
    if (t < length) return held(t);
    const double r = (t - length) / std::max(e.release, 1e-6);
    return r >= 1 ? 0 : held(length) * (1 - r);
}

// A band-pass biquad whose centre can move per sample (the vowel sweep of a meow).
class BandPass {
public:
    double step(double x, double centreHz, double q) {
        const double w = kTwoPi * centreHz / Sound::kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0;
        const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
        const double y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
}  // namespace

double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

void play(Sound& sound, const Voice& v) {
    const long first = sampleAt(v.start);
    const long count = sampleAt(v.length + v.envelope.release);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Sound::kRate;
        double freq = v.freq;
        if (v.freqEnd > 0) freq = v.freq * std::pow(v.freqEnd / v.freq, std::min(t / v.length, 1.0));
        if (v.vibratoHz > 0)
            freq *= std::pow(2.0, v.vibratoSemitones * std::sin(kTwoPi * v.vibratoHz * t) / 12);
        phase += freq / Sound::kRate;
        sound.add(first + i, v.gain * envelopeAt(v.envelope, t, v.length) * waveform(v.wave, phase));
    }
}

void bell(Sound& sound, double start, double freq, double decaySeconds, double gain) {
    struct Partial {
        double ratio, level, decay;
    };
    static constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.0}, {2.76, 0.45, 0.55}, {5.4, 0.25, 0.3}, {8.93, 0.12, 0.18}, {0.5, 0.2, 1.2}};
    const long first = sampleAt(start);
    const long count = sampleAt(decaySeconds * 1.3);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Sound::kRate;
        const double strike = std::min(t / 0.002, 1.0);
        double s = 0;
        for (const Partial& p : kPartials)
            s +=
                p.level * std::exp(-t / (decaySeconds * p.decay / 4)) * std::sin(kTwoPi * freq * p.ratio * t);
        sound.add(first + i, gain * strike * s);
    }
}

void noise(Sound& sound, const NoiseBurst& b, Random& random) {
    const long first = sampleAt(b.start);
    const long count = sampleAt(b.length);
    const double centre = std::sqrt(b.lowHz * b.highHz);
    const double q = centre / (b.highHz - b.lowHz);
    BandPass filter;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double level = std::min(static_cast<double>(i) / 40, 1.0) * std::exp(-4.6 * t);
        sound.add(first + i, b.gain * level * filter.step(random.signedUnit(), centre, q) * 2);
    }
}

void meow(Sound& sound, const Meow& m, Random& random) {
    struct Formant {
        double closedHz, openHz, q, level;
    };
    // "m" (closed) to "ee-a" (open) and back to "ow": two formants move with the mouth.
    static constexpr Formant kFormants[] = {{350, 950, 5, 1.0}, {1100, 2100, 7, 0.6}};
    BandPass filters[2];
    const long first = sampleAt(m.start);
    const long count = sampleAt(m.length);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / count;  // 0..1 through the meow
        // Pitch: up by about a third until 30%, then down below the start.
        const double bend = u < 0.3 ? 1 + 0.26 * std::sin(u / 0.3 * M_PI / 2) : 1.26 - 0.46 * (u - 0.3) / 0.7;
        const double freq = m.pitch * bend * (1 + 0.012 * std::sin(kTwoPi * 6 * u * m.length));
        phase += freq / Sound::kRate;
        const double buzz = waveform(Wave::Saw, phase) + 0.05 * random.signedUnit();
        const double open = std::pow(std::sin(M_PI * std::min(u * 1.15, 1.0)), 0.7) * m.brightness;
        double s = 0;
        for (int f = 0; f < 2; ++f) {
            const Formant& fm = kFormants[f];
            s += fm.level * filters[f].step(buzz, fm.closedHz + (fm.openHz - fm.closedHz) * open, fm.q);
        }
        const double level = std::min(u / 0.06, 1.0) * std::min((1 - u) / 0.25, 1.0);
        sound.add(first + i, m.gain * level * s);
    }
}

}  // namespace assetgen::synth
