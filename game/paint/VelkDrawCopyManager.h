// The copying operation of touch painting (DRAW_COPY), the one every activity uses: wherever the
// brush passes, the canvas shows the source picture, alpha included.
#pragma once

#include "paint/VelkDrawCoverManager.h"

namespace velk {

class VelkDrawCopyManager : public VelkDrawCoverManager {
public:
    void drawCopyData();
    void onDrawCopyImage(int x, int y);
};

}  // namespace velk
