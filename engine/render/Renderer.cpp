#include "render/Renderer.h"

#include "render/Image.h"

namespace eng {

void Renderer::drawQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color,
                        BlendMode blend) {
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], color, uvs[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, v, 4, kIndices, 6, blend);
}

std::optional<Image> Renderer::readPixels() {
    return std::nullopt;
}

}  // namespace eng
