/*
 * Draws button icons as vector paths centred on a given point, with proportions tied to the
 * requested size. The arrow is a filled polygon turned to its direction, while the other icons
 * hand a path to a shared helper that strokes it as an outline with a narrower line on top. Both
 * ways save and restore the context, so line settings and transforms do not leak to the caller.
 */
#include "paint/Icons.h"

#include <cmath>
#include <functional>

#include "paint/Shapes.h"

namespace assetgen::icon {

namespace {
// Strokes `path` twice, wide in the outline colour, then narrower in the fill.
void thickLine(cairo_t* cr, const std::function<void()>& path, double width, const Rgb& fill) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    palette::ink.withAlpha(0.45).use(cr);
    // For width 18 the outline is 26.1 wide, so 4.05 shows on each side of the fill.
    cairo_set_line_width(cr, width * 1.45);
    cairo_stroke(cr);
    // Stroking clears the path, so it is built again for the second pass; the callback must give
    // the same path both times.
    path();
    fill.use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}
}  // namespace

void arrow(cairo_t* cr, double cx, double cy, double size, Direction direction, const Rgb& fill) {
    // The outline below points right; with y running down, a positive angle turns clockwise, so a
    // quarter turn points it down.
    const double angle = direction == Direction::Right  ? 0
                         : direction == Direction::Down ? M_PI / 2
                         : direction == Direction::Left ? M_PI
                                                        : -M_PI / 2;
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -s * 0.85, -s * 0.28);
    cairo_line_to(cr, s * 0.05, -s * 0.28);
    cairo_line_to(cr, s * 0.05, -s * 0.7);
    cairo_line_to(cr, s * 0.9, 0);
    cairo_line_to(cr, s * 0.05, s * 0.7);
    cairo_line_to(cr, s * 0.05, s * 0.28);
    cairo_line_to(cr, -s * 0.85, s * 0.28);
    cairo_close_path(cr);
    shape::fillOutlined(cr, fill, palette::ink.withAlpha(0.5), s * 0.09);
    cairo_restore(cr);
}

void cross(cairo_t* cr, double cx, double cy, double size, const Rgb& fill) {
    // At size 100 the ends lie 32 from the centre and the outline's round caps add 13.05, which
    // keeps the cross inside its square.
    const double s = size * 0.32;
    thickLine(
        cr,
        [&] {
            cairo_move_to(cr, cx - s, cy - s);
            cairo_line_to(cr, cx + s, cy + s);
            cairo_move_to(cr, cx + s, cy - s);
            cairo_line_to(cr, cx - s, cy + s);
        },
        size * 0.18, fill);
}

void tick(cairo_t* cr, double cx, double cy, double size, const Rgb& fill) {
    const double s = size / 2;
    thickLine(
        cr,
        [&] {
            cairo_move_to(cr, cx - s * 0.6, cy + s * 0.02);
            cairo_line_to(cr, cx - s * 0.15, cy + s * 0.45);
            cairo_line_to(cr, cx + s * 0.65, cy - s * 0.45);
        },
        size * 0.17, fill);
}

void plus(cairo_t* cr, double cx, double cy, double size, const Rgb& fill) {
    // The arms can be longer than the cross's: 36 plus 13.05 still stays under 50 at size 100.
    const double s = size * 0.36;
    thickLine(
        cr,
        [&] {
            cairo_move_to(cr, cx - s, cy);
            cairo_line_to(cr, cx + s, cy);
            cairo_move_to(cr, cx, cy - s);
            cairo_line_to(cr, cx, cy + s);
        },
        size * 0.18, fill);
}

void slash(cairo_t* cr, double cx, double cy, double size) {
    const double s = size * 0.4;
    thickLine(
        cr,
        [&] {
            cairo_move_to(cr, cx - s, cy - s);
            cairo_line_to(cr, cx + s, cy + s);
        },
        size * 0.13, palette::red);
}

}  // namespace assetgen::icon
