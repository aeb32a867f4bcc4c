#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

namespace {

// A gentle low-pass (6 dB an octave above `hz`), taking the hiss off noisy sources.
class LowPass {
public:
    explicit LowPass(double hz) : k_(1 - std::exp(-kTwoPi * hz / Sound::kRate)) {}
    double step(double x) { return y_ += k_ * (x - y_); }

private:
    double k_, y_ = 0;
};

// Slow random wobble (the jitter of a real throat): noise smoothed to a few hertz, about -1..1.
class Wobble {
public:
    Wobble(Random& random, double hz) : random_(random), k_(1 - std::exp(-kTwoPi * hz / Sound::kRate)) {}
    double step() {
        a_ += k_ * (random_.signedUnit() * 1.7 - a_);
        b_ += k_ * (a_ - b_);
        return b_ * 12;
    }

private:
    Random& random_;
    double k_, a_ = 0, b_ = 0;
};

// A soft glottal voice: harmonics falling off 9 dB an octave, up to 9 kHz (a saw's 6 dB an
// octave is what makes a synthetic voice sound buzzy, a sine's none makes it a whistle).
double glottal(double phase, double freq) {
    const int harmonics = std::max(1, std::min(30, static_cast<int>(9000 / freq)));
    double v = 0;
    for (int k = 1; k <= harmonics; ++k) v += std::sin(kTwoPi * k * phase) / (k * std::sqrt(k));
    return v;
}

struct Vowel {
    double at;  // 0..1 through the meow
    double f1, f2, f3;
};

// The mouth through a meow: a nasal "m", "ee", the wide "a", "o", and a closing "w" (a cat's
// short throat puts every formant higher than a person's).
constexpr Vowel kMeowVowels[] = {{0.0, 500, 1900, 3800},
                                 {0.14, 700, 2800, 4400},
                                 {0.42, 1400, 2400, 4200},
                                 {0.78, 1000, 1700, 3800},
                                 {1.0, 650, 1200, 3400}};

Vowel vowelAt(double u, double brightness) {
    const Vowel* v = kMeowVowels;
    size_t i = 0;
    while (i + 2 < std::size(kMeowVowels) && u > v[i + 1].at) ++i;
    const double k = std::clamp((u - v[i].at) / (v[i + 1].at - v[i].at), 0.0, 1.0);
    const double e = k * k * (3 - 2 * k);  // eased between the shapes
    auto mix = [&](double a, double b) { return a + (b - a) * e; };
    // A less open mouth keeps the first two formants nearer the closed "m".
    const double f1 = mix(v[i].f1, v[i + 1].f1), f2 = mix(v[i].f2, v[i + 1].f2);
    return {u, v[0].f1 + (f1 - v[0].f1) * brightness, v[0].f2 + (f2 - v[0].f2) * brightness,
            mix(v[i].f3, v[i + 1].f3)};
}

}  // namespace

void meow(Sound& sound, const Meow& m, Random& random) {
    BandPass formants[3];
    // A warm voice: the low formant leads, the upper ones stay soft, and the breath is dark.
    const double levels[3] = {1.0, 0.6, 0.22};
    const double qs[3] = {6, 9, 12};
    Wobble jitter(random, 7), shimmer(random, 11);
    LowPass breathTone(2600);
    const long first = sampleAt(m.start);
    const long count = sampleAt(m.length);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / count;  // 0..1 through the meow
        // Pitch: up by about a third until 35%, down below the start, or up again for a question.
        double bend = u < 0.35 ? 1 + 0.33 * std::sin(u / 0.35 * M_PI / 2) : 1.33 - 0.5 * (u - 0.35) / 0.65;
        if (m.question > 0 && u > 0.6) bend += m.question * 0.55 * std::pow((u - 0.6) / 0.4, 2);
        const double freq = m.pitch * bend * (1 + 0.015 * jitter.step());
        phase += freq / Sound::kRate;
        const double t = static_cast<double>(i) / Sound::kRate;
        // The rolled start: the voice beats about 28 times a second, fading into a plain meow.
        const double rolled = m.trill > 0 && u < m.trill ? 0.55 + 0.45 * std::cos(kTwoPi * 28 * t) : 1;
        const double breath = (0.04 + 0.16 * u * u) * breathTone.step(random.signedUnit());
        const double voice = glottal(phase, freq) * (1 + 0.08 * shimmer.step()) * rolled;
        const double source = voice + breath;
        const Vowel vowel = vowelAt(u, m.brightness);
        const double centres[3] = {vowel.f1, vowel.f2, vowel.f3};
        double s = 0.1 * voice;  // some of the plain voice: body under the formants
        for (int f = 0; f < 3; ++f) s += levels[f] * formants[f].step(source, centres[f], qs[f]);
        // Opens from the nasal murmur, holds, then closes over the last third.
        const double onset = u < 0.12 ? 0.25 + 0.75 * std::sin(u / 0.12 * M_PI / 2) : 1;
        const double close = u > 0.65 ? std::pow(std::cos((u - 0.65) / 0.35 * M_PI / 2), 1.5) : 1;
        const double fadeIn = std::min(static_cast<double>(i) / 220, 1.0);
        sound.add(first + i, m.gain * onset * close * fadeIn * s);
    }
}

void purr(Sound& sound, const Purr& p, Random& random) {
    // Each throat pulse is a short knock through a low and a middle resonance (a phone's
    // speaker plays nothing much under 300 Hz, so the rumble is carried by the 400-1200 Hz band).
    BandPass chest, throat, breathBand;
    LowPass soften(1500), softenMore(1500);
    Wobble drift(random, 2);
    const long first = sampleAt(p.start);
    const long count = sampleAt(p.length);
    double pulsePhase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Sound::kRate;
        const double cycle = std::fmod(t / p.breathSeconds, 1.0);
        const bool out = cycle < 0.58;  // breathing out is the longer, louder half
        const double rate = p.pulsesHz * (out ? 1.0 : 1.12) * (1 + 0.04 * drift.step());
        pulsePhase += rate / Sound::kRate;
        const double within = pulsePhase - std::floor(pulsePhase);
        const double knock = std::exp(-within * 9) * (0.7 + 0.3 * random.unit());
        const double source =
            knock * random.signedUnit() + 0.6 * knock * std::sin(kTwoPi * 140 * within / rate);
        // Between the breaths the purr dips almost to nothing, and swells again.
        const double phaseInBreath = out ? cycle / 0.58 : (cycle - 0.58) / 0.42;
        const double breath = std::pow(std::sin(M_PI * phaseInBreath), 0.6) * (out ? 1.0 : 0.7);
        const double s = softenMore.step(
            soften.step(0.9 * chest.step(source, 220, 1.5) + 1.2 * throat.step(source, 650, 1.3) +
                        0.25 * breathBand.step(random.signedUnit() * breath, 1800, 1.0)));
        const double edge = std::min({t / 0.08, (p.length - t) / 0.25, 1.0});
        sound.add(first + i, p.gain * std::max(edge, 0.0) * breath * s);
    }
}

}  // namespace assetgen::synth
