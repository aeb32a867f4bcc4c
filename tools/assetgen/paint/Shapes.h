// Cairo drawing helpers for the pack's cartoon style: paths of rounded and friendly shapes, and
// the fills that give them their look (a soft gradient body, a soft outline in a darker shade
// of the body's own colour, a white shine, a blurred drop shadow). Paths are built in the
// current user space; the fills paint the current path and then clear it.
#pragma once

#include <functional>

#include <cairo.h>

#include "paint/Color.h"

namespace assetgen::shape {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips; rotation 0 puts a tip straight up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg = 0);
// A heart whose bounding box is about `size` wide, centred on (cx, cy).
void heart(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with `fill`, then outlines it (round joins) and clears the path.
void fillOutlined(cairo_t* cr, const Rgb& fill, const Rgb& line, double lineWidth);
// The same with a top-to-bottom gradient from a lighter to a darker shade of `base` over the
// vertical span [top, bottom], and the outline in a darker shade of `base`.
void fillSoft(cairo_t* cr, const Rgb& base, double top, double bottom, double lineWidth);
// A translucent white highlight ellipse, for the shine on balloons, buttons and eyes.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A soft shadow under whatever `path` draws: the path filled several times, ever wider and
// fainter, offset by (dx, dy).
void softShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur,
                double alpha = 0.25);
// A dialog's card filling a w x h picture: a cream rounded card with a coloured edge, lifted on
// a soft shadow.
void dialogCard(cairo_t* cr, double w, double h, double radius, const Rgb& edge, double edgeWidth);

}  // namespace assetgen::shape
