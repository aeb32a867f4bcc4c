// Button faces: a round glossy button (soft shadow, white rim, coloured dome with a shine) and
// a pill-shaped one for buttons with a word. The icon or word is painted on top by the caller;
// the painting helpers leave the cairo state as they found it.
#pragma once

#include <functional>

#include <cairo.h>

#include "paint/Canvas.h"
#include "paint/Color.h"

namespace assetgen::button {

// A round button of outer radius r centred on (cx, cy); leave about r * 0.12 below it for
// the shadow.
void round(cairo_t* cr, double cx, double cy, double r, const Rgb& base);
// A pill button filling the box (x, y, w, h) less room for its shadow.
void pill(cairo_t* cr, double x, double y, double w, double h, const Rgb& base);

// Paints an icon of about `size` pixels centred on (cx, cy).
using IconPainter = std::function<void(cairo_t* cr, double cx, double cy, double size)>;
// A whole round button picture `size` wide (a tenth taller, for the shadow) with its icon.
Canvas face(int size, const Rgb& base, const IconPainter& icon);
// An icon painter for one emoji glyph.
IconPainter emojiIcon(char32_t glyph);

}  // namespace assetgen::button
