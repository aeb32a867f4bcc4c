// Touch painting as the makeup brushes do it (copy, radius 25, gap filling) on a 512 x 512
// canvas, timed per paint tick: a fast 100-pixel swipe painted in one tick (1 circle and 101
// bands); ten seconds of scribbling at full speed (a sample every 1/60 s frame, the finger
// sweeping across the canvas); and the texture rebuild alone. Counters: work items and heap
// allocations per tick (the new texture's few, none per pixel).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "AllocationCount.h"
#include "core/Scene.h"
#include "director/Director.h"
#include "files/FileUtils.h"
#include "nodes/Sprite.h"
#include "paint/VelkDrawManager.h"
#include "state/RunInstance.h"

namespace bench {
namespace {

constexpr int kSide = 512;
constexpr int kRadius = 25;
constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerTick = 3;

// A scene holding the canvas sprite (its bottom-left corner at the window's origin, so window
// points are canvas pixels) and the painting object, with the canvas and source written to a
// temporary folder on the search path.
struct Canvas {
    Canvas() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-paint-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        eng::Image canvas(kSide, kSide), source(kSide, kSide);
        for (size_t i = 0; i < source.byteSize(); ++i) source.data()[i] = static_cast<uint8_t>(i * 7 + 1);
        canvas.savePng(folder / "canvas.png");
        source.savePng(folder / "source.png");
        eng::FileUtils::instance().addSearchPath(folder.string());

        director.setRenderer(nullptr);
        scene = eng::Scene::create();
        director.runWithScene(scene);
        sprite = eng::Sprite::createWithTexture(eng::Texture::fromImage(canvas));
        sprite->setAnchorPoint({0, 0});
        scene->addChild(sprite);
        painter = velk::VelkDrawManager::getInstance();
        painter->addDrawImage(sprite, "canvas.png", "source.png", velk::DRAW_COPY, kRadius, true);
    }
    ~Canvas() {
        director.runWithScene(nullptr);
        velk::RunInstances::endRun();  // the next benchmark's painter joins its own scene
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void frame() { director.step(kFrame); }
    void tick() {
        for (int i = 0; i < kFramesPerTick; ++i) frame();
    }

    std::filesystem::path folder;
    eng::Director& director = eng::Director::instance();
    eng::ScenePtr scene;
    std::shared_ptr<eng::Sprite> sprite;
    velk::VelkDrawManager* painter = nullptr;
};

void BM_PaintSwipe(benchmark::State& state) {
    Canvas c;
    size_t items = 0, allocations = 0, ticks = 0;
    float y = 100;
    for (auto _ : state) {
        y = y > 400 ? 100 : y + 7;
        c.painter->onDrawBegan({150, y});
        c.painter->onDrawMoved({250, y});
        items += c.painter->getPendingWork().size();
        size_t before = allocationCount();
        c.tick();
        allocations += allocationCount() - before;
        ++ticks;
    }
    state.counters["items/tick"] = static_cast<double>(items) / static_cast<double>(ticks);
    state.counters["allocs/tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
}

void BM_PaintScribble(benchmark::State& state) {
    Canvas c;
    constexpr int kFrames = 600;  // ten seconds
    size_t items = 0, allocations = 0, ticks = 0;
    for (auto _ : state) {
        c.painter->onDrawBegan({256, 256});
        for (int f = 0; f < kFrames; ++f) {
            // A finger sweeping back and forth over the canvas, 1,200 pixels a second at its fastest.
            float t = static_cast<float>(f) * kFrame;
            c.painter->onDrawMoved({256 + 200 * std::sin(t * 6.0f), 256 + 150 * std::sin(t * 4.3f)});
            items += c.painter->getPendingWork().size();
            size_t before = allocationCount();
            c.frame();
            allocations += allocationCount() - before;
        }
        ticks += kFrames / kFramesPerTick;
    }
    state.counters["items/tick"] = static_cast<double>(items) / static_cast<double>(ticks);
    state.counters["allocs/tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
    state.counters["s/tick"] = benchmark::Counter(static_cast<double>(ticks),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PaintTextureRebuild(benchmark::State& state) {
    Canvas c;
    c.painter->onDrawBegan({100, 100});
    c.tick();  // a painted pixel: the changed flag is set
    for (auto _ : state) c.painter->addSpriteTexture();
}

BENCHMARK(BM_PaintSwipe)->Name("paint/swipe-100px-r25")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintScribble)->Name("paint/scribble-10s")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTextureRebuild)->Name("paint/texture-rebuild-512")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
