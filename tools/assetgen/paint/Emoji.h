// Pictures from the colour emoji font: a glyph's bitmap (premultiplied BGRA, which is exactly
// cairo's ARGB32 layout in memory on little-endian machines) copied into a canvas, cropped to
// its visible pixels, and painted scaled where a picture needs it. A code point the font lacks
// is a PackError, never a blank picture.
#pragma once

#include <cairo.h>

#include "paint/Canvas.h"

namespace assetgen::emoji {

// The glyph at the font's strike, cropped to the pixels that are not fully transparent.
Canvas glyph(char32_t codepoint);
// Paints the glyph centred on (cx, cy), its larger side `size` pixels, turned clockwise.
void draw(cairo_t* cr, char32_t codepoint, double cx, double cy, double size, double rotationDeg = 0);

}  // namespace assetgen::emoji
