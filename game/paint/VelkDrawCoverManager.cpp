#include "paint/VelkDrawCoverManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velk {
namespace {

// Straight along a row or a column the distance is exact; elsewhere it is cut to whole pixels.
long long distance(const DrawRect& item, int x, int y) {
    long long dx = static_cast<long long>(x) - item.centreX, dy = static_cast<long long>(y) - item.centreY;
    if (dx == 0) return std::llabs(dy);
    if (dy == 0) return std::llabs(dx);
    return static_cast<long long>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace

void VelkDrawCoverManager::drawCoverData() {
    paintBatch([this](const DrawRect& item, int x, int y) { onDrawCoverImage(item, x, y); });
}

void VelkDrawCoverManager::onDrawCoverImage(const DrawRect& item, int x, int y) {
    uint8_t* canvas = nullptr;
    const uint8_t* source = nullptr;
    if (!pixelBytes(x, y, canvas, source)) return;
    const int radius = getRadius();
    // A brush without size weighs nothing.
    float a =
        radius > 0 ? static_cast<float>(radius - distance(item, x, y)) / static_cast<float>(radius) : 0.0f;
    a = std::clamp(a, 0.0f, 1.0f);
    for (int i = 0; i < 4; ++i)
        canvas[i] = static_cast<uint8_t>(static_cast<unsigned>(canvas[i] * (1 - a) + source[i] * a));
    markChanged(x, y);
}

}  // namespace velk
