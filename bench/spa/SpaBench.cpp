// The busy spa, measured frame by frame: the real game booted headless into the spa at
// 768 x 1024, a cat chosen, the shower picked up from the tool panel and worked over the cat
// (water streaming from it) while frames run. Each frame (input, timers, actions, drawing, the
// GPU's work) is timed, interleaved in rounds with the bare GLES2 program drawing one
// full-window picture, so that the spa's frame is also given in the unit "bare full-window
// frames" measured at the same time. Prints the median frame, its share of a 60 fps frame and
// the draw calls a frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BareGles.h"
#include "BenchDisplay.h"
#include "BenchGame.h"
#include "FrameTimes.h"
#include "app/GameEntry.h"
#include "director/Director.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A node named by the last names of its path ("a/b/c": a node "c" under "b" under "a").
eng::Node* find(eng::Node& root, const std::vector<std::string>& path) {
    for (auto& child : root.getChildren()) {
        const eng::Node* at = child.get();
        bool fits = true;
        for (auto it = path.rbegin(); it != path.rend() && fits; ++it, at = at ? at->getParent() : nullptr)
            fits = at && at->getName() == *it;
        if (fits) return child.get();
        if (auto* deeper = find(*child, path)) return deeper;
    }
    return nullptr;
}

eng::Vec2 centre(const std::vector<std::string>& path) {
    auto* scene = eng::Director::instance().getRunningScene();
    eng::Node* node = scene ? find(*scene, path) : nullptr;
    if (!node) {
        std::string name;
        for (auto& p : path) name += "/" + p;
        std::fprintf(stderr, "velk_spa_bench: no node %s in the spa\n", name.c_str());
        std::exit(1);
    }
    auto box = node->getWorldBoundingBox();
    return {box.midX(), box.midY()};
}

void frames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::instance().step(kFrame);
}

void drag(eng::Vec2 from, eng::Vec2 to, int steps) {
    auto& d = eng::Director::instance();
    d.touchBegan(0, from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        d.touchMoved(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        frames(1);
    }
    d.touchEnded(0, to);
    frames(1);
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto& display = bench::display();
    bench::BenchGame game("spa");
    if (!game.started()) return 1;
    auto& director = eng::Director::instance();

    velk::changeScene("SCENE_MASK");
    frames(72);
    eng::Vec2 cat = centre({"xuanmao", "cat1", "CatTou"});
    drag(cat, cat, 0);
    frames(48);
    // Two swipes of the panel bring the shower's page.
    const float panelY = centre({"tool", "tool1"}).y;
    for (int swipe = 0; swipe < 2; ++swipe) {
        drag({bench::kWidth / 2.0f, panelY}, {bench::kWidth / 4.0f, panelY}, 15);
        frames(18);
    }
    const eng::Vec2 shower = centre({"tool", "tool3", "pentou"});
    // The cat's face, where the 768 x 1024 spa shows it.
    const eng::Vec2 over{bench::kWidth / 2.0f, bench::kHeight * 0.62f};
    // Pressed, pulled up out of the panel, then carried over the cat's face.
    director.touchBegan(0, shower);
    frames(1);
    const eng::Vec2 pulled = shower + eng::Vec2{0, 100};
    director.touchMoved(0, pulled);
    frames(1);
    for (int i = 1; i <= 20; ++i) {
        director.touchMoved(0, pulled + (over - pulled) * (static_cast<float>(i) / 20));
        frames(1);
    }

    // From here on every frame draws, as in a window, with the finger moving over the cat.
    director.setDrawEveryFrame(true);
    int tick = 0;
    std::vector<int> drawCalls;
    auto spaFrame = [&] {
        director.touchMoved(0, over + eng::Vec2{static_cast<float>(tick++ % 40 - 20), 0});
        director.step(kFrame);
        bench::waitForGpu();
        drawCalls.push_back(display.renderer().drawCallsLastFrame());
    };
    bench::BareGles bare(bench::backgroundImage(), bench::discImage(4), {});
    auto times = bench::interleavedMedians(
        spaFrame, [&] { bare.frame(); }, 40, 6);
    director.setDrawEveryFrame(false);
    if (const char* shot = std::getenv("VELK_BENCH_SCREENSHOT")) display.saveScreenshot(shot);
    director.touchEnded(0, over);
    frames(1);

    std::sort(drawCalls.begin(), drawCalls.end());
    const double budget = 1000.0 / 60.0;
    std::printf(
        "busy spa (%s), %zu frames: median %.2f ms = %.0f %% of a 60 fps frame = %.2f bare full-window "
        "frames (%.2f ms); draw calls a frame: median %d, most %d\n",
        display.renderer().driverName().c_str(), drawCalls.size(), times.firstMs,
        100 * times.firstMs / budget, times.firstMs / times.secondMs, times.secondMs,
        drawCalls[drawCalls.size() / 2], drawCalls.back());
    return 0;
}
