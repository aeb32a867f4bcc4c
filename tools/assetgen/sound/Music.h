// The background tune, "sound/bg.mp3": 80 seconds that loop seamlessly, in four sections of
// eight bars at 96 beats a minute in C major — a music-box tune (A), a flute answer (B), a quiet
// bridge of harp-like arpeggios without drums (C) and a new climbing tune with bells over other
// chords that leads home (D) — so that nothing comes round again for 80 seconds, and its soft
// sounds (sines, a triangle flute, warm pads, a low kick and a faint shaker) do not wear on a
// parent listening all afternoon.
#pragma once

#include "sound/Sound.h"

namespace assetgen::music {

Sound backgroundTune();

}  // namespace assetgen::music
