// Drawing a part of a texture's picture onto a rectangle of a node, shared by the nodes that
// show pictures as quads (sprites, progress bars). The part is given in the picture as laid out,
// so a picture the asset pack stored trimmed or denser draws exactly as the whole one would:
// only what its stored pixels cover is drawn, at the place it has in the whole. Draws nothing
// that cannot show: a part wholly outside the output, a blank picture blended, full fade.
#pragma once

#include "core/Math.h"
#include "core/Node.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace eng {

struct PicturePart {
    Rect picture;  // of the laid-out picture, in points, top row first
    Rect at;       // where it shows, in node space (y up)
    bool flipX = false, flipY = false;
};

void drawPicturePart(Renderer& renderer, const DrawState& state, const Texture& texture,
                     const PicturePart& part, BlendMode blend);

}  // namespace eng
