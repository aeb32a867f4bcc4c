// The covering operation of touch painting (DRAW_COVER): the source blended into the canvas with
// a weight that is 1 at the brush centre and falls to 0 at the rim. A gap-filling band reaches
// beyond the rim, where the weight would fall below 0; it is held at 0 there, so those pixels
// keep the canvas.
#pragma once

#include "paint/VelkDrawClearManager.h"

namespace velk {

class VelkDrawCoverManager : public VelkDrawClearManager {
public:
    void drawCoverData();
    // Every byte becomes trunc(canvas * (1 - a) + source * a), a = (radius - d) / radius within
    // 0..1, d the distance from the item's centre cut to whole pixels.
    void onDrawCoverImage(const DrawRect& item, int x, int y);
};

}  // namespace velk
