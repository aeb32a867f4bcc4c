// The one headless display every drawing benchmark shares (768 x 1024, the game's usual
// window), opened on first use, plus a GPU wait so that a measured frame includes the GPU's
// work and not only the queueing of it.
#pragma once

#include "display/Display.h"

namespace bench {

inline constexpr int kWidth = 768, kHeight = 1024;

eng::Display& display();
// Blocks until everything drawn so far is finished (reads one pixel back).
void waitForGpu();
// A disc of `side` pixels with soft edges and a colour gradient, like a game picture.
eng::Image discImage(int side);

}  // namespace bench
