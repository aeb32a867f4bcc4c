// Words painted into pictures (titles, "Loading...", button words) in the pack's rounded
// lettering font: a coloured fill inside a thick soft outline, with an optional drop shadow,
// so the words read on any background.
#pragma once

#include <string>

#include <cairo.h>

#include "paint/Color.h"

namespace assetgen::lettering {

struct Style {
    double size = 48;
    Rgb fill = palette::white;
    Rgb outline = palette::ink;
    double outlineWidth = 6;  // 0: no outline
    bool shadow = true;
};

// Paints `text` (UTF-8) with the centre of its ink box on (cx, cy).
void draw(cairo_t* cr, const std::string& text, double cx, double cy, const Style& style);

// The least contrast between a heading's fill and its outline (or, without one, nothing: a
// heading needs its outline), so a child sees the letters' shapes.
inline constexpr double kHeadingContrast = 3.0;
// A heading or a sign: drawn as draw() does, after checking that its fill stands out from its
// outline by kHeadingContrast or more; a PackError naming the words otherwise.
void heading(cairo_t* cr, const std::string& text, double cx, double cy, const Style& style);
// Width of the ink box of `text` at `size`.
double width(cairo_t* cr, const std::string& text, double size);

}  // namespace assetgen::lettering
