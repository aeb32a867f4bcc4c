// A rectangle of whole pixels of a picture, x to the right and y down from its top-left corner,
// as picture rows are stored: what changed in a picture, what part of it a GPU copy refreshes.
#pragma once

#include <algorithm>

namespace eng {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect united(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        const int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The part inside a picture of w x h pixels.
    PixelRect clippedTo(int w, int h) const {
        const auto clip = [](long long from, long long length, int side, int& at, int& size) {
            const long long s = std::max(side, 0);
            const long long a = std::clamp(from, 0LL, s), b = std::clamp(from + std::max(length, 0LL), a, s);
            at = static_cast<int>(a);
            size = static_cast<int>(b - a);
        };
        PixelRect r;
        clip(x, width, w, r.x, r.width);
        clip(y, height, h, r.y, r.height);
        return r;
    }
};

}  // namespace eng
