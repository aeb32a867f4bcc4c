// Cartoon parts shared by the pack's pictures: balloons on strings and paw prints (the cat
// itself is paint/Cat.h). Each helper draws centred on a point at a given size in the current
// cairo user space.
#pragma once

#include <cairo.h>

#include "paint/Color.h"

namespace assetgen::cartoon {

// A balloon of radius r around (cx, cy) with its string hanging `stringLength` below the knot.
void balloon(cairo_t* cr, double cx, double cy, double r, const Rgb& color, double stringLength);
// A paw print about `size` across.
void pawPrint(cairo_t* cr, double cx, double cy, double size, const Rgb& color, double rotationDeg = 0);

}  // namespace assetgen::cartoon
