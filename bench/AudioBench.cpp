// The mixer's work for one device buffer (1024 frames, stereo) with the music and a busy
// scene's effects sounding: how much of the 23 ms a buffer lasts the audio thread spends mixing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/Mixer.h"

namespace bench {
namespace {

std::shared_ptr<const eng::PcmSound> tone(double seconds, double hz) {
    auto sound = std::make_shared<eng::PcmSound>();
    sound->samples.resize(static_cast<size_t>(seconds * eng::kMixRate));
    for (size_t i = 0; i < sound->samples.size(); ++i)
        sound->samples[i] =
            static_cast<float>(0.5 * std::sin(2 * M_PI * hz * static_cast<double>(i) / eng::kMixRate));
    return sound;
}

void BM_MixBuffer(benchmark::State& state) {
    eng::Mixer mixer;
    mixer.playMusic(tone(10, 220), true);
    const int effects = static_cast<int>(state.range(0));
    auto effect = tone(1, 880);
    for (int id = 1; id <= effects; ++id) mixer.playEffect(id, effect, true);
    std::vector<int16_t> out(1024 * eng::Mixer::kChannels);
    for (auto _ : state) {
        mixer.render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["effects"] = effects;
}

BENCHMARK(BM_MixBuffer)->Name("audio/mix-1024-frames")->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
