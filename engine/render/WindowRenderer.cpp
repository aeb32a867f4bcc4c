#include "render/WindowRenderer.h"

#include <algorithm>

namespace eng {

void WindowRenderer::unpremultiply(Image& image) {
    uint8_t* p = image.data();
    for (size_t i = 0; i < image.byteSize(); i += 4, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c)
            p[c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
    }
}

void WindowRenderer::makeOpaque(Image& image) {
    for (size_t i = 3; i < image.byteSize(); i += 4) image.data()[i] = 255;
}

}  // namespace eng
