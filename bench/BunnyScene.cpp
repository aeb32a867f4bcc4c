/*
 * Builds the bunnymark's input from fixed rules, so separate calls yield the same scene.
 */
#include "BunnyScene.h"

#include <random>

#include "BenchDisplay.h"

namespace bench {

std::vector<Bunny> makeBunnies(int count) {
    // A fresh generator per call: equal counts give equal bunnies, and a smaller count gives the
    // first ones of a larger.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> px(0, kWidth), py(0, kHeight), deg(0, 360), spin(-3, 3);
    std::uniform_int_distribution<int> channel(64, 255);
    std::vector<Bunny> out(static_cast<size_t>(count));
    for (auto& b : out) {
        b = {px(rng),
             py(rng),
             deg(rng),
             spin(rng),
             {static_cast<uint8_t>(channel(rng)), static_cast<uint8_t>(channel(rng)),
              static_cast<uint8_t>(channel(rng))}};
    }
    return out;
}

eng::Image backgroundImage() {
    eng::Image img(kWidth, kHeight);
    // The divisors fit the window to a byte: 767 / 3 and 1023 / 4 are both 255.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            img.setPixel(x, y, {static_cast<uint8_t>(x / 3), static_cast<uint8_t>(y / 4), 160, 255});
    return img;
}

}  // namespace bench
