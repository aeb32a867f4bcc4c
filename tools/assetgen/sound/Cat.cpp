/*
 * Mixes three short cat voices from the meow and purr synthesisers, each with its own fixed random
 * seed.
 */
#include "sound/Cat.h"

#include "pack/Random.h"
#include "sound/Synth.h"

namespace assetgen::cat {

Sound kittenMew() {
    Sound s(0.55);
    Random random(31);
    synth::meow(s, {0.02, 0.45, 760, 0.8, 0.9}, random);
    return s;
}

Sound trillAndPurr() {
    Sound s(2.5);
    Random random(32);
    // The meow ends at 0.40 s and the purr starts at 0.3, so they overlap.
    synth::meow(s, {0.02, 0.38, 560, 0.35, 0.6, 0, 0.55}, random);
    synth::purr(s, {0.3, 2.15, 25, 1.0, 0.9}, random);
    return s;
}

Sound questioningMeow() {
    Sound s(0.85);
    Random random(33);
    synth::meow(s, {0.02, 0.75, 600, 0.8, 1.1, 1.0}, random);
    return s;
}

}  // namespace assetgen::cat
