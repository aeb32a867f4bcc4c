/*
 * Opens the shared display inside a static's initialiser, so the first caller pays for it and
 * later ones get the same object; if it cannot open, the process ends. The GPU wait goes through
 * that display too.
 */
#include "BenchDisplay.h"

#include "render/gles/GlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bench {

eng::Display& display() {
    static std::unique_ptr<eng::Display> d = [] {
        eng::DisplayOptions o;
        o.size = {kWidth, kHeight};
        o.headless = true;
        if (const char* driver = std::getenv("VELK_BENCH_RENDER_DRIVER")) o.renderDriver = driver;
        auto opened = eng::Display::open(o);
        if (!opened) {
            std::fprintf(stderr, "velk_bench: cannot open a headless display\n");
            std::exit(1);
        }
        return opened;
    }();
    return *d;
}

void waitForGpu() {
    // SDL's software renderer has finished when its calls return.
    if (auto* gles = dynamic_cast<eng::GlesRenderer*>(&display().renderer())) gles->finish();
}

eng::Image discImage(int side) {
    eng::Image img(side, side);
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            // Alpha is how far the pixel's centre lies inside the rim, capped at one pixel. With
            // side 4, pixel (1, 0) is 1.58 from the centre, so a = 2 - 1.58 = 0.42, stored as 106.
            float a = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            img.setPixel(x, y,
                         {255, static_cast<uint8_t>(255 * y / side), static_cast<uint8_t>(255 * x / side),
                          static_cast<uint8_t>(a * 255)});
        }
    }
    return img;
}

}  // namespace bench
