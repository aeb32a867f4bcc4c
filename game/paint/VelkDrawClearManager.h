// The clearing operation of touch painting (DRAW_CLEAR): each pass over a pixel moves it 40 % of
// the way toward the source.
#pragma once

#include "paint/VelkDrawImageManager.h"

namespace velk {

class VelkDrawClearManager : public VelkDrawImageManager {
public:
    // Paints the batch: every byte becomes trunc(canvas * 0.6 + source * 0.4).
    void drawClearData();
    void onDrawClearImage(int x, int y);
};

}  // namespace velk
