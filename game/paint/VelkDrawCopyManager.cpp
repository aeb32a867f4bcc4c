#include "paint/VelkDrawCopyManager.h"

#include <cstring>

namespace velk {

void VelkDrawCopyManager::drawCopyData() {
    paintBatch([this](const DrawRect&, int x, int y) { onDrawCopyImage(x, y); });
}

void VelkDrawCopyManager::onDrawCopyImage(int x, int y) {
    uint8_t* canvas = nullptr;
    const uint8_t* source = nullptr;
    if (!pixelBytes(x, y, canvas, source)) return;
    std::memcpy(canvas, source, 4);
    markChanged(x, y);
}

}  // namespace velk
