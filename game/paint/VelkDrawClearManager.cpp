#include "paint/VelkDrawClearManager.h"

namespace velk {

void VelkDrawClearManager::drawClearData() {
    paintBatch([this](const DrawRect&, int x, int y) { onDrawClearImage(x, y); });
}

void VelkDrawClearManager::onDrawClearImage(int x, int y) {
    uint8_t* canvas = nullptr;
    const uint8_t* source = nullptr;
    if (!pixelBytes(x, y, canvas, source)) return;
    for (int i = 0; i < 4; ++i)
        canvas[i] = static_cast<uint8_t>(static_cast<unsigned>(canvas[i] * 0.6f + source[i] * 0.4f));
    markChanged(x, y);
}

}  // namespace velk
