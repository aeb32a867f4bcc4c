#include "sound/Music.h"

#include <vector>

#include "pack/Random.h"
#include "sound/Synth.h"

namespace assetgen::music {
namespace {

using synth::midiHz;
using synth::Voice;
using synth::Wave;

// A beat is 0.625 s and a bar 2.5 s, so 32 bars last 80 s.
constexpr double kBeat = 60.0 / 96;
constexpr double kBar = 4 * kBeat;
constexpr int kBarsPerSection = 8;

struct Note {
    // The lengths in a bar add up to 4; nothing checks this, and a longer bar would overlap the
    // next.
    double beats;
    int midi;  // 0: a rest
};
using Melody = std::vector<std::vector<Note>>;  // one list of notes a bar

struct Chord {
    int root;      // the bass note
    // Listed from low to high within one octave; the arpeggio's rise and the bells' use of
    // tones[2] as top note depend on it.
    int tones[3];  // the chord, around middle C
};
constexpr Chord C{48, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, G{43, {55, 59, 62}},
    Em{40, {55, 59, 64}}, Dm{38, {57, 62, 65}};

enum class Lead { MusicBox, Flute, MusicBoxWithBells, Arpeggio };

struct Section {
    Lead lead;
    std::vector<Chord> chords;  // one a bar
    Melody melody;              // empty for the arpeggio section
    bool drums;
};

const Melody kTune = {
    {{1, 72}, {1, 76}, {1.5, 79}, {0.5, 77}}, {{1, 76}, {1, 72}, {2, 69}},
    {{1, 69}, {1, 72}, {1.5, 77}, {0.5, 76}}, {{3, 74}, {1, 0}},
    {{1, 72}, {1, 76}, {1.5, 79}, {0.5, 81}}, {{1, 79}, {1, 76}, {2, 72}},
    {{1, 74}, {1, 77}, {1, 76}, {1, 74}},     {{1, 71}, {1, 74}, {2, 79}},
};
// The last phrase: a new tune that climbs where the first falls, in dotted steps, leading home.
const Melody kHomeward = {
    {{1.5, 76}, {0.5, 77}, {1, 79}, {1, 84}}, {{2, 81}, {1, 77}, {1, 74}},
    {{1.5, 76}, {0.5, 79}, {2, 84}},          {{1, 83}, {1, 81}, {2, 79}},
    {{0.5, 77}, {0.5, 79}, {1, 81}, {2, 77}}, {{1, 76}, {1, 72}, {2, 76}},
    {{1, 74}, {1, 77}, {1, 79}, {1, 83}},     {{1, 84}, {1, 79}, {2, 72}},
};
const Melody kAnswer = {
    {{1.5, 81}, {0.5, 79}, {1, 77}, {1, 76}}, {{1.5, 74}, {0.5, 76}, {2, 79}},
    {{1.5, 79}, {0.5, 76}, {1, 71}, {1, 76}}, {{3, 72}, {1, 0}},
    {{1, 77}, {1, 81}, {1.5, 84}, {0.5, 81}}, {{1, 79}, {1, 83}, {2, 86}},
    {{1, 84}, {1, 79}, {1, 76}, {1, 79}},     {{3, 72}, {1, 0}},
};

const std::vector<Section>& sections() {
    static const std::vector<Section> all = {
        {Lead::MusicBox, {C, Am, F, G, C, Am, F, G}, kTune, true},
        {Lead::Flute, {F, G, Em, Am, F, G, C, C}, kAnswer, true},
        {Lead::Arpeggio, {Am, F, C, G, Am, F, G, G}, {}, false},
        {Lead::MusicBoxWithBells, {C, Dm, Am, G, F, C, Dm, G}, kHomeward, true},
    };
    return all;
}

// A plucked music-box note: a sine with a little octave, dying away.
void musicBox(Sound& s, double t, double beats, int midi, double gain) {
    const double f = midiHz(midi);
    const double len = beats * kBeat;
    // A one-beat note is held 0.5625 s and released over 0.25, so it still rings when the next
    // starts at 0.625.
    synth::play(s, {t, len * 0.9, f, 0, Wave::Sine, {0.004, 0.35, 0.25, 0.25}, gain});
    synth::play(s, {t, len * 0.5, f * 2, 0, Wave::Sine, {0.003, 0.12, 0.1, 0.15}, gain * 0.25});
}

// A soft flute: a triangle that swells in, with a gentle vibrato.
void flute(Sound& s, double t, double beats, int midi, double gain) {
    synth::play(
        s, {t, beats * kBeat * 0.92, midiHz(midi), 0, Wave::Triangle, {0.06, 0.2, 0.8, 0.15}, gain, 5, 0.07});
}

// A small bell, high and quiet.
void bell(Sound& s, double t, int midi, double gain) {
    // Held for just 0.05 s: most of the ring is the release, a straight fade over 0.6 s.
    synth::play(s, {t, 0.05, midiHz(midi), 0, Wave::Sine, {0.002, 0.6, 0.0, 0.6}, gain});
    synth::play(s, {t, 0.05, midiHz(midi) * 3.01, 0, Wave::Sine, {0.002, 0.2, 0.0, 0.2}, gain * 0.15});
}

// A warm pad for the whole bar: each chord tone as two sines a hair apart.
void pad(Sound& s, double t, const Chord& chord, double gain) {
    // The two sines beat slowly against each other, about once a second at middle C. The release
    // runs 0.375 s into the next bar, covering that pad's swell.
    for (int tone : chord.tones)
        for (double detune : {0.998, 1.002})
            synth::play(s,
                        {t, kBar * 0.95, midiHz(tone) * detune, 0, Wave::Sine, {0.4, 0.6, 0.8, 0.5}, gain});
}

void bass(Sound& s, double t, const Chord& chord) {
    // The root, then the fifth above it on the third beat: 48 and 55 for C.
    const int notes[2] = {chord.root, chord.root + 7};
    for (int half = 0; half < 2; ++half)
        synth::play(s, {t + half * 2 * kBeat,
                        kBeat * 1.6,
                        midiHz(notes[half]),
                        0,
                        Wave::Sine,
                        {0.01, 0.3, 0.6, 0.2},
                        0.30});
}

void drums(Sound& s, double t, Random& random) {
    // The kick falls on the first and third beats, sliding from 110 down to 50 Hz.
    for (int beat = 0; beat < 4; beat += 2)
        synth::play(s, {t + beat * kBeat, 0.12, 110, 50, Wave::Sine, {0.002, 0.06, 0.3, 0.06}, 0.28});
    for (int beat = 1; beat < 4; beat += 2)
        synth::noise(s, {t + (beat + 0.5) * kBeat, 0.06, 4000, 9000, 0.035}, random);
}

// Harp-like arpeggios over the chord, in eighths, up and back.
void arpeggio(Sound& s, double t, const Chord& chord) {
    // Indexes into the five rising tones below; C gives 72, 76, 79, 84, 88, 84, 79, 76.
    const int steps[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    const int tones[5] = {chord.tones[0] + 12, chord.tones[1] + 12, chord.tones[2] + 12, chord.tones[0] + 24,
                          chord.tones[1] + 24};
    for (int i = 0; i < 8; ++i) musicBox(s, t + i * kBeat / 2, 0.9, tones[steps[i]], i == 0 ? 0.16 : 0.11);
}

}  // namespace

Sound backgroundTune() {
    const auto& all = sections();
    Sound s(static_cast<double>(all.size()) * kBarsPerSection * kBar, true);
    s.setRole(Sound::Role::Music);
    Random random(20);
    double barStart = 0;
    for (const Section& section : all) {
        // barStart advances in the loop header so that the arpeggio branch's continue still moves
        // on a bar.
        for (int bar = 0; bar < kBarsPerSection; ++bar, barStart += kBar) {
            const Chord& chord = section.chords[static_cast<size_t>(bar)];
            pad(s, barStart, chord, section.lead == Lead::Arpeggio ? 0.035 : 0.025);
            bass(s, barStart, chord);
            if (section.drums) drums(s, barStart, random);
            if (section.lead == Lead::Arpeggio) {
                arpeggio(s, barStart, chord);
                continue;
            }
            double t = barStart;
            for (const Note& n : section.melody[static_cast<size_t>(bar)]) {
                if (n.midi && section.lead == Lead::Flute) flute(s, t, n.beats, n.midi, 0.26);
                if (n.midi && section.lead != Lead::Flute) musicBox(s, t, n.beats, n.midi, 0.34);
                // Rests advance the time too, though they play nothing.
                t += n.beats * kBeat;
            }
            // Bells strike on the second and fourth beats, the later one five semitones lower: 91,
            // then 86 over C.
            if (section.lead == Lead::MusicBoxWithBells)
                for (int half = 0; half < 2; ++half)
                    bell(s, barStart + (half * 2 + 1) * kBeat, chord.tones[2] + 24 - half * 5, 0.08);
        }
    }
    return s;
}

}  // namespace assetgen::music
