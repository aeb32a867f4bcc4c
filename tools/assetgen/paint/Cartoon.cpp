/*
 * Draws two small ornaments from cairo paths scaled by a radius or a size. balloon() paints from
 * back to front (string, body, knot, shine) and does not save the cairo state, while pawPrint()
 * works in a saved, turned coordinate system and restores it.
 */
#include "paint/Cartoon.h"

#include <cmath>

#include "paint/Gradient.h"
#include "paint/Shapes.h"

namespace assetgen::cartoon {

void balloon(cairo_t* cr, double cx, double cy, double r, const Rgb& color, double stringLength) {
    // The string starts 0.08 r under knotY, inside the knot that is painted over it later. For cy
    // = 200 and r = 100, knotY is 315 and the string runs from 323 to 315 + stringLength.
    const double knotY = cy + r * 1.15;
    cairo_set_line_width(cr, std::max(1.5, r * 0.05));
    palette::ink.withAlpha(0.6).use(cr);
    cairo_move_to(cr, cx, knotY + r * 0.08);
    cairo_curve_to(cr, cx - r * 0.35, knotY + stringLength * 0.35, cx + r * 0.35, knotY + stringLength * 0.65,
                   cx, knotY + stringLength);
    cairo_stroke(cr);

    auto shapePath = [&] {
        cairo_move_to(cr, cx, knotY - r * 0.05);
        cairo_curve_to(cr, cx - r * 0.6, knotY - r * 0.2, cx - r * 1.0, cy + r * 0.5, cx - r * 1.0,
                       cy - r * 0.1);
        cairo_curve_to(cr, cx - r * 1.0, cy - r * 0.75, cx - r * 0.55, cy - r * 1.1, cx, cy - r * 1.1);
        cairo_curve_to(cr, cx + r * 0.55, cy - r * 1.1, cx + r * 1.0, cy - r * 0.75, cx + r * 1.0,
                       cy - r * 0.1);
        cairo_curve_to(cr, cx + r * 1.0, cy + r * 0.5, cx + r * 0.6, knotY - r * 0.2, cx, knotY - r * 0.05);
        cairo_close_path(cr);
    };
    shapePath();
    Gradient::radial(cx - r * 0.35, cy - r * 0.45, r * 0.1, cx, cy, r * 1.25)
        .stop(0, color.lighter(0.35))
        .stop(0.5, color)
        .stop(1, color.darker(0.18))
        .fillPreserve(cr);
    // The path outlives the fill above, so this stroke follows the same edge without laying it
    // again.
    color.darker(0.3).use(cr);
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    // The knot.
    cairo_move_to(cr, cx - r * 0.13, knotY + r * 0.1);
    cairo_line_to(cr, cx + r * 0.13, knotY + r * 0.1);
    cairo_line_to(cr, cx, knotY - r * 0.06);
    cairo_close_path(cr);
    shape::fillOutlined(cr, color.darker(0.1), color.darker(0.3), r * 0.04);
    shape::shine(cr, cx - r * 0.42, cy - r * 0.5, r * 0.2, r * 0.32, 0.8);
}

void pawPrint(cairo_t* cr, double cx, double cy, double size, const Rgb& color, double rotationDeg) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotationDeg * M_PI / 180);
    const double s = size / 2;
    color.use(cr);
    shape::ellipse(cr, 0, s * 0.3, s * 0.5, s * 0.42);
    cairo_fill(cr);
    // Toe middles in units of s. For size 100, s is 50 and the outer toes reach 41 to each side:
    // (0.62 + 0.2) * 50.
    const double toes[4][2] = {{-0.62, -0.22}, {-0.22, -0.62}, {0.22, -0.62}, {0.62, -0.22}};
    for (const auto& t : toes) {
        shape::ellipse(cr, t[0] * s, t[1] * s, s * 0.2, s * 0.25);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::cartoon
