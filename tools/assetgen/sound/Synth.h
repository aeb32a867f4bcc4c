// Simple synthesis for the pack's sounds: enveloped voices of classic waveforms with pitch
// glides and vibrato, struck bells made of inharmonic partials, band-passed noise bursts
// (clicks, claps, shutters) and meows (a buzzy voice through vowel formants that open and
// close). Everything is added into a Sound; noise draws from a seeded Random.
#pragma once

#include "pack/Random.h"
#include "sound/Sound.h"

namespace assetgen::synth {

enum class Wave { Sine, Triangle, Square, Saw };

// Linear attack, exponential-ish decay to the sustain level, linear release after `length`.
struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.08;
};

struct Voice {
    double start = 0, length = 0.2;  // seconds; the release rings on after `length`
    double freq = 440, freqEnd = 0;  // a glide to freqEnd over `length` when it is above 0
    Wave wave = Wave::Sine;
    Envelope envelope;
    double gain = 0.5;
    double vibratoHz = 0, vibratoSemitones = 0;
};

struct NoiseBurst {
    double start = 0, length = 0.05;    // the burst decays to about 1% over `length`
    double lowHz = 500, highHz = 4000;  // band kept by the filter
    double gain = 0.5;
};

struct Meow {
    double start = 0, length = 0.6;
    double pitch = 600;  // the voice starts here, rises about a third, then falls away
    double gain = 0.6;
    double brightness = 1;  // scales how far the vowel opens
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiHz(double note);

void play(Sound& sound, const Voice& voice);
// A struck bell: partials at inharmonic ratios, the higher ones dying faster.
void bell(Sound& sound, double start, double freq, double decaySeconds, double gain);
void noise(Sound& sound, const NoiseBurst& burst, Random& random);
void meow(Sound& sound, const Meow& meow, Random& random);

}  // namespace assetgen::synth
