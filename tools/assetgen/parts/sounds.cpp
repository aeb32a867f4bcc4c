// The shared sounds: the looping background tune (sound/Music) and the effects every screen uses (button
// click, bell chime, clock ticks, camera shutter, bump, sparkle, cheering) and the cat's three
// voices (sound/Cat).
// The game names them bare ("click_btn.mp3") or with their folder ("sound/bg.mp3"); all live
// in "sound/", which is a search path, so both forms resolve.
#include <string>

#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "sound/Cat.h"
#include "sound/Music.h"
#include "sound/Synth.h"

namespace assetgen {
namespace {

using synth::midiHz;
using synth::NoiseBurst;
using synth::Voice;
using synth::Wave;

constexpr double kEffectPeak = 0.85;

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

void build(Pack& pack) {
    pack.addSound("sound/bg.mp3", music::backgroundTune());
    pack.addSound("sound/click_btn.mp3", click());
    pack.addSound("sound/lingling.mp3", chime());
    pack.addSound("sound/shizhong.mp3", clock());
    pack.addSound("sound/xiangji.mp3", shutter());
    pack.addSound("sound/pengzhuang.mp3", bump());
    pack.addSound("sound/xingxing.mp3", sparkle());
    pack.addSound("sound/hecai.mp3", cheering());
    pack.addSound("sound/cat1.mp3", cat::kittenMew());
    pack.addSound("sound/cat2.mp3", cat::trillAndPurr());
    pack.addSound("sound/cat3.mp3", cat::questioningMeow());
}

const PartRegistration registration("sounds", build);

}  // namespace
}  // namespace assetgen
