// What a screen that hardly moves costs: the real game booted headless at 768 x 1024 on the map,
// whose one moving thing is the pulsing games button, every frame drawn as in a window (only what
// changed, where the output keeps the last frame, as a headless one does). Each frame's CPU time
// (the whole process: the game, the driver and its rasteriser threads) is measured in interleaved
// rounds against the bare GLES2 program redrawing one full-window picture, frame for frame. The
// same for the map held still (frames of no time: nothing changes), which should draw nothing.
// Prints both ratios and the draw calls and filled area a frame.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BareGles.h"
#include "BenchDisplay.h"
#include "BenchGame.h"
#include "FrameTimes.h"
#include "app/GameEntry.h"
#include "director/Director.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Measured {
    bench::FramePair cpu;
    int drawCalls = 0;
    double filled = 0;  // over the window's area
};

Measured measure(float frameSeconds, bench::BareGles& bare) {
    auto& director = eng::Director::instance();
    auto& renderer = bench::display().renderer();
    std::vector<int> calls;
    std::vector<double> filled;
    auto frame = [&] {
        director.step(frameSeconds);
        bench::waitForGpu();
        calls.push_back(renderer.drawCallsLastFrame());
        filled.push_back(renderer.pixelsFilledLastFrame() / (bench::kWidth * bench::kHeight));
    };
    Measured m;
    m.cpu = bench::interleavedMedians(
        frame, [&] { bare.frame(); }, 40, 6, bench::Clock::ProcessCpu);
    std::sort(calls.begin(), calls.end());
    std::sort(filled.begin(), filled.end());
    m.drawCalls = calls[calls.size() / 2];
    m.filled = filled[filled.size() / 2];
    return m;
}

void print(const char* what, const Measured& m, const char* target) {
    std::printf(
        "%s: CPU a frame %.3f ms = %.3f x the bare full-window redraw (%.3f ms), target %s; "
        "draw calls a frame %d, filled %.3f windows\n",
        what, m.cpu.firstMs, m.cpu.firstMs / m.cpu.secondMs, m.cpu.secondMs, target, m.drawCalls, m.filled);
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::display();
    bench::BenchGame game("idle");
    if (!game.started()) return 1;
    auto& director = eng::Director::instance();
    velk::changeScene("SCENE_MAP");
    for (int i = 0; i < 180; ++i) director.step(kFrame);

    director.setDrawEveryFrame(true);
    bench::BareGles bare(bench::backgroundImage(), bench::discImage(4), {});
    print("map, its games button pulsing", measure(kFrame, bare), "< 0.333 x");
    print("map held still", measure(0, bare), "nothing drawn");
    director.setDrawEveryFrame(false);

    return 0;
}
