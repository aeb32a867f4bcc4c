// Outdoor scenery for backgrounds: a sky gradient, a sun, puffy clouds, rolling hills and
// small flowers. Scenes paint their full-screen backgrounds from these so every place of the
// game shares one sky and one meadow.
#pragma once

#include <cairo.h>

#include "pack/Random.h"
#include "paint/Color.h"

namespace assetgen::scenery {

// Fills the whole surface (w x h) with a vertical gradient from `top` to `bottom`.
void sky(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom);
void sun(cairo_t* cr, double cx, double cy, double r);
// A cloud about `width` wide resting on y = baseY.
void cloud(cairo_t* cr, double cx, double baseY, double width);
// A hill across the whole width w, down to the bottom h: it rises from `edgeY` at both sides
// to `topY` at x = topX.
void hill(cairo_t* cr, double w, double h, double edgeY, double topX, double topY, const Rgb& color);
void flower(cairo_t* cr, double cx, double cy, double size, const Rgb& petals);
// `count` flowers scattered over the box (x, y, w, h), colours from the palette.
void meadowFlowers(cairo_t* cr, double x, double y, double w, double h, int count, Random& random);

}  // namespace assetgen::scenery
