// Simple synthesis for the pack's sounds: enveloped voices of classic waveforms with pitch
// glides and vibrato, struck bells made of inharmonic partials, band-passed noise bursts
// (clicks, claps, shutters), and a cat's voice: meows (a soft glottal voice with the small
// wobbles of a real throat, breath, and three formants that move from a nasal "m" through
// "ee" and a wide "a" to a closing "ow") and purrs (a breathing rumble of about 25 throat
// pulses a second). Everything is added into a Sound; noise draws from a seeded Random.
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
    double question = 0;    // 0..1: how far the pitch turns up again at the end
    double trill = 0;       // 0..1: the share of the start rolled like a "mrrr"
};

struct Purr {
    double start = 0, length = 2.4;
    double pulsesHz = 25;        // the throat's beat
    double breathSeconds = 1.2;  // one breath out (louder) and in
    double gain = 0.6;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiHz(double note);

void play(Sound& sound, const Voice& voice);
// A struck bell: partials at inharmonic ratios, the higher ones dying faster.
void bell(Sound& sound, double start, double freq, double decaySeconds, double gain);
void noise(Sound& sound, const NoiseBurst& burst, Random& random);
void meow(Sound& sound, const Meow& meow, Random& random);
void purr(Sound& sound, const Purr& purr, Random& random);

}  // namespace assetgen::synth
