// One loudness for the whole pack, so that no effect startles a child and none is lost under the
// music. Every sound is levelled on its way into the pack by its mean level — the RMS of the
// whole sound, what sox's "RMS lev dB" and ffmpeg's "mean_volume" read: effects to kEffectDb,
// the music kMusicUnderDb under them. Peaks are held under kCeilingDb by a smooth limiter (its
// gain slides down ahead of a peak and recovers within tens of milliseconds), so a sparse sound
// such as clock ticks reaches the level without clipping (one so sparse that even its limited
// peaks cannot carry the level stays as near as they allow). Deterministic, like all synthesis.
#pragma once

#include "sound/Sound.h"

namespace assetgen::loudness {

constexpr double kEffectDb = -16.0;
constexpr double kMusicUnderDb = 6.0;
// Under full scale with room for what MP3 encoding adds to sharp peaks.
constexpr double kCeilingDb = -2.5;

// The level a sound of this role is brought to, in dB of full scale.
double targetDb(Sound::Role role);
// RMS of every sample, in dB of full scale; -inf for silence.
double meanLevelDb(const Sound& sound);
// The loudest sample, in dB of full scale.
double peakDb(const Sound& sound);
// The sound brought to its role's level with its peaks limited; silence stays silence.
Sound levelled(const Sound& sound);

}  // namespace assetgen::loudness
