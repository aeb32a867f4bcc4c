// Simple drawn icons for buttons, in a light fill with a soft darker outline so they read on
// any button colour: arrows, a cross, a tick, a plus and a speaker. Emoji glyphs cover the
// pictorial icons (house, camera, map); these are the shapes the emoji font lacks or draws
// too busily at button size.
#pragma once

#include <cairo.h>

#include "paint/Color.h"

namespace assetgen::icon {

enum class Direction { Left, Right, Up, Down };

void arrow(cairo_t* cr, double cx, double cy, double size, Direction direction,
           const Rgb& fill = palette::white);
void cross(cairo_t* cr, double cx, double cy, double size, const Rgb& fill = palette::white);
void tick(cairo_t* cr, double cx, double cy, double size, const Rgb& fill = palette::white);
void plus(cairo_t* cr, double cx, double cy, double size, const Rgb& fill = palette::white);
// A red "not" bar across a square of `size`, for "off" states.
void slash(cairo_t* cr, double cx, double cy, double size);

}  // namespace assetgen::icon
