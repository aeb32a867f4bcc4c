// The plain records of touch painting: the operation a stroke applies under the brush, one
// rectangle of queued work, and one entry of the picture caches.
#pragma once

#include <string>

#include "render/Image.h"

namespace velk {

enum DRAWTYPE {
    DRAW_COPY = 0,   // the source pixel replaces the canvas pixel
    DRAW_COVER = 1,  // the source blended in, strongest at the brush centre
    DRAW_CLEAR = 2,  // 40 % of the source into 60 % of the canvas
};

// One item of work in canvas pixels, y up, bounds inclusive. A circular item paints only the
// pixels strictly inside the brush circle around its centre; a band paints its whole rectangle.
struct DrawRect {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int centreX = 0;
    int centreY = 0;
    bool circular = false;
    bool operator==(const DrawRect&) const = default;
};

// A picture of a cache by its file name; the image is null when the file could not be read.
struct DrawImageIcon {
    std::string name;
    eng::ImagePtr image;
};

}  // namespace velk
