// What the bunnymark draws, shared by the engine's scene graph and the bare GLES2 program:
// sprites placed, turned and tinted at random (the same seed for both) over a background.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Math.h"
#include "render/Image.h"

namespace bench {

struct Bunny {
    float x, y, rotation, spin;
    eng::Color3B tint;
};

inline constexpr uint8_t kBunnyAlpha = 128;

std::vector<Bunny> makeBunnies(int count);
eng::Image backgroundImage();

}  // namespace bench
