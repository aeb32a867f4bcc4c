// The frame step without drawing: 10,000 nodes, each running a move-then-fade sequence over
// and over, stepped one 60 fps frame at a time (input, timers, actions).
#include <benchmark/benchmark.h>

#include "actions/Actions.h"
#include "core/Scene.h"
#include "director/Director.h"

namespace bench {
namespace {

void BM_StepActions(benchmark::State& state) {
    auto& director = eng::Director::instance();
    auto* renderer = director.getRenderer();
    director.setRenderer(nullptr);
    auto scene = eng::Scene::create();
    director.runWithScene(scene);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto n = eng::Node::create();
        n->setPosition(static_cast<float>(i % 700), static_cast<float>(i / 10));
        scene->addChild(n);
        n->runAction(eng::act::repeatForever(
            eng::act::sequence(eng::act::moveBy(0.5f, {10, 5}), eng::act::fadeTo(0.25f, 100),
                               eng::act::moveBy(0.5f, {-10, -5}), eng::act::fadeTo(0.25f, 255))));
    }
    director.step(1.0f / 60);
    for (auto _ : state) director.step(1.0f / 60);
    state.counters["nodes"] = count;
    director.runWithScene(nullptr);
    director.setRenderer(renderer);
}

BENCHMARK(BM_StepActions)->Name("core/step-move-fade")->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
