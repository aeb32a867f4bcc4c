// A list of 13 icons (the longest activity list) scrolled from its first item to its last and
// back, 40 offsets each way, after its intro scroll's reload. Counters: icons and cells made per
// iteration; icons are made once, when the list is filled, cells once per reload, and neither
// while scrolling.
#include <benchmark/benchmark.h>

#include "core/Scene.h"
#include "director/Director.h"
#include "kit/VelkListView.h"
#include "render/TextureCache.h"
#include "state/RunInstance.h"

namespace bench {
namespace {

constexpr int kIcons = 13;
constexpr int kSteps = 40;

size_t iconsMade = 0;
size_t cellsMade = 0;

class CountedIcon : public velk::VelkListIconView {
public:
    CountedIcon() { ++iconsMade; }
};

class CountedList : public velk::VelkListView {
public:
    eng::NodePtr cellAtIndex(eng::TableView& table, size_t index) override {
        if (!table.cellAt(index)) ++cellsMade;
        return VelkListView::cellAtIndex(table, index);
    }
};

// The list panel's two named parts, made in code: the area (the activities' list size) and the
// background.
eng::NodePtr listPanel() {
    auto ui = eng::Node::create();
    auto bg = eng::Node::create();
    bg->setName("bg");
    bg->setContentSize({160, 780});
    ui->addChild(bg);
    auto area = eng::Node::create();
    area->setName("quyu");
    area->setContentSize({126, 740});
    ui->addChild(area);
    return ui;
}

void BM_ListScroll(benchmark::State& state) {
    auto& director = eng::Director::instance();
    director.setRenderer(nullptr);
    auto scene = eng::Scene::create();
    director.runWithScene(scene);
    eng::TextureCache::instance().add("bench_icon.png", eng::Image(90, 110));

    auto list = std::make_shared<CountedList>();
    list->init();
    auto ui = listPanel();
    list->setUINode(ui);
    list->addChild(ui);
    scene->addChild(list);
    velk::VelkListView::Icons icons;
    for (int i = 0; i < kIcons; ++i) {
        auto icon = std::make_shared<CountedIcon>();
        icon->init();
        icon->setIconName("bench");
        icon->setIconNum(i);
        icon->addFile("bench_icon.png");
        icons.push_back(icon);
    }
    list->addIconView(icons, velk::LIST_VERTICAL);
    auto table = list->getTable();
    list->onRunEndSlideStart();

    size_t icons0 = iconsMade, cells0 = cellsMade, passes = 0;
    for (auto _ : state) {
        eng::Vec2 from = table->minContentOffset(), to = table->maxContentOffset();
        for (int i = 0; i <= kSteps; ++i) table->setContentOffset(from + (to - from) * (float(i) / kSteps));
        for (int i = kSteps; i >= 0; --i) table->setContentOffset(from + (to - from) * (float(i) / kSteps));
        ++passes;
    }
    state.counters["icons made/iter"] = static_cast<double>(iconsMade - icons0) / static_cast<double>(passes);
    state.counters["cells made/iter"] = static_cast<double>(cellsMade - cells0) / static_cast<double>(passes);
    director.runWithScene(nullptr);
    velk::RunInstances::endRun();
}

BENCHMARK(BM_ListScroll)->Name("list/scroll-13-icons")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
