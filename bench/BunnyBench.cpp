// Bunnymark: rotating, tinted, half-transparent sprites over a full-window background, drawn
// through the scene graph (Sprite -> Renderer -> our GLES2 backend) and, for the same picture,
// by the bare GLES2 program. On a shared machine a single timing means little, so both are
// timed frame by frame in interleaved rounds and compared by their medians: every figure is a
// ratio to the bare program measured in the same minute.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include "BareGles.h"
#include "BenchDisplay.h"
#include "BunnyScene.h"
#include "FrameTimes.h"
#include "core/Scene.h"
#include "director/Director.h"
#include "nodes/Sprite.h"

namespace bench {

namespace {

// The scene graph: a background sprite and one sprite per bunny, all of one picture.
class EngineBunnies {
public:
    EngineBunnies(int side, int count) : bunnies_(makeBunnies(count)) {
        display();
        scene_ = eng::Scene::create();
        eng::Director::instance().runWithScene(scene_);
        auto bg = eng::Sprite::createWithTexture(eng::Texture::fromImage(backgroundImage()));
        bg->setAnchorPoint({0, 0});
        scene_->addChild(bg);
        auto texture = eng::Texture::fromImage(discImage(side));
        for (auto& b : bunnies_) {
            auto s = eng::Sprite::createWithTexture(texture);
            s->setPosition(b.x, b.y);
            s->setRotation(b.rotation);
            s->setColor(b.tint);
            s->setOpacity(kBunnyAlpha);
            scene_->addChild(s);
            sprites_.push_back(s);
        }
        frame();  // uploads the textures
    }
    ~EngineBunnies() { eng::Director::instance().runWithScene(nullptr); }
    void frame() {
        for (size_t i = 0; i < sprites_.size(); ++i)
            sprites_[i]->setRotation(sprites_[i]->getRotation() + bunnies_[i].spin);
        eng::Director::instance().drawScene();
        waitForGpu();
    }

private:
    std::vector<Bunny> bunnies_;
    eng::ScenePtr scene_;
    std::vector<eng::SpritePtr> sprites_;
};

// The largest channel difference between the two programs' first frames (they must agree).
int pictureDifference(int side, int count) {
    EngineBunnies engine(side, count);
    BareGles bare(backgroundImage(), discImage(side), makeBunnies(count));
    // The engine turned its sprites once while being set up; one bare frame turns them as far.
    bare.frame();
    auto shot = display().screenshot();
    eng::Image raw = bare.readPixels();
    int worst = 0;
    for (size_t i = 0; shot && i < raw.byteSize(); ++i)
        worst = std::max(worst, std::abs(int(shot->data()[i]) - int(raw.data()[i])));
    if (std::getenv("VELK_BENCH_PICTURES")) {
        shot->savePng("engine.png");
        raw.savePng("bare.png");
    }
    return shot ? worst : 255;
}

FramePair measure(int side, int count) {
    EngineBunnies engine(side, count);
    BareGles bare(backgroundImage(), discImage(side), makeBunnies(count));
    return interleavedMedians([&] { engine.frame(); }, [&] { bare.frame(); });
}

void report(benchmark::State& state, const FramePair& t, int count) {
    state.counters["sprites"] = count;
    state.counters["engine_ms"] = t.firstMs;
    state.counters["bare_ms"] = t.secondMs;
    // Frames are fill or vertex bound, so frame time grows with the sprite count and this is
    // also the engine's share of the sprites the bare program fits in a frame.
    state.counters["x_bare"] = t.secondMs / t.firstMs;
    state.SetIterationTime(t.firstMs / 1000);
}

void bunnies(benchmark::State& state, int side) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) report(state, measure(side, count), count);
    state.counters["max_diff"] = pictureDifference(side, std::min(count, 2000));
}

// The sprite count whose bare frame takes 16.67 ms (within 5 %), then both at that count.
void fitSixtyFps(benchmark::State& state, int side) {
    constexpr double kBudgetMs = 1000.0 / 60.0;
    auto bareMs = [side](int count) {
        BareGles bare(backgroundImage(), discImage(side), makeBunnies(count));
        return medianFrameMs([&] { bare.frame(); }, 15);
    };
    for (auto _ : state) {
        int lo = 0, hi = 500;
        while (hi < 256000 && bareMs(hi) <= kBudgetMs) {
            lo = hi;
            hi *= 2;
        }
        hi = std::min(hi, 256000);
        while (hi - lo > std::max(1, lo / 20)) {
            const int mid = (lo + hi) / 2;
            (bareMs(mid) <= kBudgetMs ? lo : hi) = mid;
        }
        report(state, measure(side, std::max(lo, 1)), std::max(lo, 1));
    }
}

void registerBunnies() {
    for (int side : {4, 32, 128}) {
        const std::string px = std::to_string(side) + "px";
        benchmark::RegisterBenchmark(("bunny/" + px).c_str(),
                                     [side](benchmark::State& st) { bunnies(st, side); })
            ->Arg(1000)
            ->Arg(8000)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bunny/fit-60fps/" + px).c_str(),
                                     [side](benchmark::State& st) { fitSixtyFps(st, side); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = (registerBunnies(), true);

}  // namespace
}  // namespace bench
