// The shared sounds: the looping background tune and the effects every screen uses (button
// click, bell chime, clock ticks, camera shutter, bump, sparkle, cheering and three meows).
// The game names them bare ("click_btn.mp3") or with their folder ("sound/bg.mp3"); all live
// in "sound/", which is a search path, so both forms resolve.
#include <string>
#include <vector>

#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "sound/Synth.h"

namespace assetgen {
namespace {

using synth::Envelope;
using synth::midiHz;
using synth::NoiseBurst;
using synth::Voice;
using synth::Wave;

constexpr double kEffectPeak = 0.85, kMusicPeak = 0.6;

// The tune: 10 bars of 4/4 at 120 beats a minute (20 s). Chords C Am F G C Am F G F G; the
// last bar leads back to the first, and the sound wraps its tails onto its start.
constexpr double kBeat = 0.5;
constexpr int kBars = 10;

struct Note {
    double beats;
    int midi;  // 0: a rest
};

const std::vector<std::vector<Note>> kMelody = {
    {{0.5, 72}, {0.5, 76}, {1, 79}, {0.5, 76}, {0.5, 79}, {1, 84}},
    {{1, 81}, {0.5, 79}, {0.5, 76}, {1, 72}, {1, 76}},
    {{0.5, 77}, {0.5, 81}, {1, 84}, {0.5, 81}, {0.5, 77}, {1, 81}},
    {{1.5, 79}, {0.5, 77}, {1, 76}, {1, 74}},
    {{0.5, 76}, {0.5, 79}, {1, 84}, {0.5, 86}, {0.5, 84}, {1, 79}},
    {{0.5, 81}, {0.5, 84}, {1, 88}, {0.5, 86}, {0.5, 84}, {1, 81}},
    {{0.5, 77}, {0.5, 79}, {0.5, 81}, {0.5, 84}, {1, 81}, {1, 77}},
    {{0.5, 79}, {0.5, 81}, {0.5, 83}, {0.5, 86}, {2, 79}},
    {{1, 81}, {1, 84}, {0.5, 89}, {0.5, 88}, {1, 84}},
    {{1, 86}, {1, 83}, {0.5, 79}, {0.5, 81}, {1, 83}},
};

struct Chord {
    int root;      // bass note
    int tones[3];  // the chord, around middle C
};
const Chord kChords[kBars] = {
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}, {48, {60, 64, 67}},
    {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
};

Sound music() {
    Sound s(kBars * 4 * kBeat, true);
    Random random(20);
    for (int bar = 0; bar < kBars; ++bar) {
        const double barStart = bar * 4 * kBeat;
        double t = barStart;
        for (const Note& n : kMelody[bar]) {
            if (n.midi) {
                const double f = midiHz(n.midi);
                const double len = n.beats * kBeat * 0.85;
                synth::play(s, {t, len, f, 0, Wave::Triangle, {0.01, 0.15, 0.55, 0.12}, 0.32, 5, 0.08});
                synth::play(s, {t, len, f * 2, 0, Wave::Sine, {0.005, 0.08, 0.2, 0.1}, 0.06});
            }
            t += n.beats * kBeat;
        }
        const Chord& c = kChords[bar];
        const int bass[4] = {c.root, c.root + 7, c.root + 12, c.root + 7};
        for (int beat = 0; beat < 4; ++beat) {
            const double bt = barStart + beat * kBeat;
            synth::play(s,
                        {bt, kBeat * 0.7, midiHz(bass[beat]), 0, Wave::Sine, {0.005, 0.2, 0.6, 0.08}, 0.42});
            synth::play(
                s,
                {bt, kBeat * 0.7, midiHz(bass[beat]) * 2, 0, Wave::Triangle, {0.005, 0.1, 0.3, 0.08}, 0.08});
            // Off-beat chord plucks.
            for (int tone : c.tones)
                synth::play(s, {bt + kBeat / 2,
                                kBeat * 0.3,
                                midiHz(tone),
                                0,
                                Wave::Square,
                                {0.003, 0.06, 0.1, 0.05},
                                0.035});
            // A soft kick on 1 and 3, a brush on 2 and 4, a tiny hat on every half beat.
            if (beat % 2 == 0)
                synth::play(s, {bt, 0.12, 120, 45, Wave::Sine, {0.002, 0.05, 0.3, 0.05}, 0.45});
            else
                synth::noise(s, {bt, 0.12, 1200, 5000, 0.12}, random);
            synth::noise(s, {bt + kBeat / 2, 0.04, 6000, 12000, 0.05}, random);
        }
    }
    s.normalize(kMusicPeak);
    return s;
}

Sound click() {
    Sound s(0.12);
    Random random(1);
    synth::play(s, {0, 0.05, 1100, 420, Wave::Sine, {0.002, 0.03, 0.2, 0.03}, 0.8});
    synth::noise(s, {0, 0.015, 2000, 8000, 0.3}, random);
    s.normalize(kEffectPeak);
    return s;
}

Sound chime() {
    Sound s(1.6);
    synth::bell(s, 0, midiHz(88), 1.3, 0.5);
    synth::bell(s, 0.16, midiHz(95), 1.3, 0.45);
    s.normalize(kEffectPeak);
    return s;
}

// Four ticks, one every half second, so it also loops evenly.
Sound clock() {
    Sound s(2.0, true);
    Random random(3);
    for (int i = 0; i < 4; ++i) {
        const double t = i * 0.5;
        const double pitch = i % 2 ? 1500 : 2100;  // tick, tock
        synth::play(s, {t, 0.015, pitch, pitch * 0.8, Wave::Sine, {0.001, 0.01, 0.2, 0.02}, 0.6});
        synth::noise(s, {t, 0.012, 2500, 7000, 0.5}, random);
    }
    s.normalize(kEffectPeak);
    return s;
}

Sound shutter() {
    Sound s(0.35);
    Random random(4);
    synth::noise(s, {0, 0.02, 2500, 9000, 0.6}, random);
    synth::noise(s, {0.08, 0.06, 800, 6000, 0.9}, random);
    synth::play(s, {0.08, 0.04, 160, 80, Wave::Sine, {0.001, 0.03, 0.2, 0.03}, 0.5});
    s.normalize(kEffectPeak);
    return s;
}

Sound bump() {
    Sound s(0.4);
    Random random(5);
    synth::play(s, {0, 0.22, 190, 55, Wave::Sine, {0.002, 0.12, 0.3, 0.1}, 0.9});
    synth::noise(s, {0, 0.08, 80, 900, 0.5}, random);
    s.normalize(kEffectPeak);
    return s;
}

Sound sparkle() {
    Sound s(1.1);
    const int notes[] = {84, 88, 91, 96, 100, 103};
    for (int i = 0; i < 6; ++i) synth::bell(s, i * 0.06, midiHz(notes[i]), 0.5, 0.3);
    s.normalize(kEffectPeak);
    return s;
}

// A crowd clapping (many short noise claps, swelling then fading) under a little fanfare.
Sound cheering() {
    Sound s(2.8);
    Random random(6);
    for (int i = 0; i < 320; ++i) {
        const double t = random.between(0, 2.5);
        const double swell = t < 0.4 ? t / 0.4 : 1 - (t - 0.4) / 2.4;
        synth::noise(s,
                     {t, random.between(0.015, 0.035), random.between(700, 1200), random.between(2500, 4500),
                      0.25 * swell},
                     random);
    }
    const int fanfare[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        synth::play(s, {i * 0.12,
                        i == 3 ? 0.7 : 0.1,
                        midiHz(fanfare[i]),
                        0,
                        Wave::Square,
                        {0.005, 0.1, 0.6, 0.2},
                        0.22,
                        i == 3 ? 6.0 : 0.0,
                        0.15});
    s.normalize(kEffectPeak);
    return s;
}

Sound meow(double pitch, double length, double brightness, uint64_t seed) {
    Sound s(length + 0.1);
    Random random(seed);
    synth::meow(s, {0.02, length, pitch, 0.8, brightness}, random);
    s.normalize(kEffectPeak);
    return s;
}

void build(Pack& pack) {
    pack.addSound("sound/bg.mp3", music());
    pack.addSound("sound/click_btn.mp3", click());
    pack.addSound("sound/lingling.mp3", chime());
    pack.addSound("sound/shizhong.mp3", clock());
    pack.addSound("sound/xiangji.mp3", shutter());
    pack.addSound("sound/pengzhuang.mp3", bump());
    pack.addSound("sound/xingxing.mp3", sparkle());
    pack.addSound("sound/hecai.mp3", cheering());
    // A young cat's short mew, a grown cat's long meow, and a bright questioning one.
    pack.addSound("sound/cat1.mp3", meow(720, 0.45, 1.0, 31));
    pack.addSound("sound/cat2.mp3", meow(520, 0.8, 0.85, 32));
    pack.addSound("sound/cat3.mp3", meow(640, 0.6, 1.2, 33));
}

const PartRegistration registration("sounds", build);

}  // namespace
}  // namespace assetgen
