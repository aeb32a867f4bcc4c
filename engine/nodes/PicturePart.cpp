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

    // Picture points to node space, x' = a x + b: the part fills `at`, its top row at the top
    // unless flipped.
    const Rect& at = part.at;
    const float sx = at.size.width / picture.size.width, sy = at.size.height / picture.size.height;
    const float ax = part.flipX ? -sx : sx;
    const float bx = part.flipX ? at.minX() + picture.maxX() * sx : at.minX() - picture.minX() * sx;
    const float ay = part.flipY ? sy : -sy;
    const float by = part.flipY ? at.minY() - picture.minY() * sy : at.minY() + picture.maxY() * sy;
    const float left = ax * px0 + bx, right = ax * px1 + bx, top = ay * py0 + by, bottom = ay * py1 + by;
    const Vec2 corners[4] = {state.transform.apply({left, bottom}), state.transform.apply({right, bottom}),
                             state.transform.apply({right, top}), state.transform.apply({left, top})};
    const float perU = 1 / drawn.size.width, perV = 1 / drawn.size.height;
    const float u0 = (px0 - drawn.minX()) * perU, u1 = (px1 - drawn.minX()) * perU;
    const float v0 = (py0 - drawn.minY()) * perV, v1 = (py1 - drawn.minY()) * perV;
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};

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
