#include "nodes/PicturePart.h"

#include <algorithm>
#include <cmath>

namespace eng {

void drawPicturePart(Renderer& renderer, const DrawState& state, const Texture& texture,
                     const PicturePart& part, BlendMode blend) {
    const Rect& picture = part.picture;
    if (texture.width() <= 0 || texture.height() <= 0 || picture.size.width <= 0 || picture.size.height <= 0)
        return;
    const auto alpha = static_cast<uint8_t>(std::clamp(state.opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (alpha == 0 && blend != BlendMode::None) return;
    // A blank picture blended over what is below changes nothing (only replacing draws it).
    if (texture.isBlank() && (blend == BlendMode::Alpha || blend == BlendMode::Additive)) return;

    // The stored pixels' share of the part; the rest is margin the pack cut away.
    const Rect drawn = texture.drawnRect();
    const float px0 = std::max(picture.minX(), drawn.minX()), px1 = std::min(picture.maxX(), drawn.maxX());
    const float py0 = std::max(picture.minY(), drawn.minY()), py1 = std::min(picture.maxY(), drawn.maxY());
    if (px1 <= px0 || py1 <= py0) return;

    // Picture points to node space: the part fills `at`, top row at the top unless flipped.
    const Rect& at = part.at;
    const float sx = at.size.width / picture.size.width, sy = at.size.height / picture.size.height;
    auto place = [&](float px, float py) {
        const float x = part.flipX ? picture.maxX() - px : px - picture.minX();
        const float y = part.flipY ? py - picture.minY() : picture.maxY() - py;
        return state.transform.apply({at.minX() + x * sx, at.minY() + y * sy});
    };
    auto uv = [&](float px, float py) {
        return Vec2{(px - drawn.minX()) / drawn.size.width, (py - drawn.minY()) / drawn.size.height};
    };
    const Vec2 corners[4] = {place(px0, py1), place(px1, py1), place(px1, py0), place(px0, py0)};
    const Vec2 uvs[4] = {uv(px0, py1), uv(px1, py1), uv(px1, py0), uv(px0, py0)};

    // Wholly outside what is drawn into (a tool page scrolled away): nothing of it shows.
    const Size output = renderer.outputSize();
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    if (maxX <= 0 || maxY <= 0 || minX >= output.width || minY >= output.height) return;

    // An opaque picture at full opacity covers what is below it entirely: blending would only cost fill.
    const bool cover = blend == BlendMode::Alpha && alpha == 255 && texture.isOpaque();
    renderer.drawQuad(&texture, corners, uvs, {state.color.r, state.color.g, state.color.b, alpha},
                      cover ? BlendMode::None : blend);
}

}  // namespace eng
