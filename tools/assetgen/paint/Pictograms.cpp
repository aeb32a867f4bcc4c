#include "paint/Pictograms.h"

#include <cmath>

#include "paint/Color.h"
#include "paint/Shapes.h"

namespace assetgen::pictogram {
namespace {

const Rgb kOutline = palette::ink.withAlpha(0.55);

// A part of a pictogram: fills the current path and outlines it at a twentieth of the size.
void body(cairo_t* cr, double size, const Rgb& fill = palette::white) {
    shape::fillOutlined(cr, fill, kOutline, size * 0.05);
}

void rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    shape::roundedRect(cr, x, y, w, h, r);
}

}  // namespace

void house(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_move_to(cr, cx - s * 0.95, cy - s * 0.05);
    cairo_line_to(cr, cx, cy - s * 0.9);
    cairo_line_to(cr, cx + s * 0.95, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.7, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.7, cy + s * 0.85);
    cairo_line_to(cr, cx - s * 0.7, cy + s * 0.85);
    cairo_line_to(cr, cx - s * 0.7, cy - s * 0.05);
    cairo_close_path(cr);
    body(cr, size);
    rect(cr, cx - s * 0.22, cy + s * 0.25, s * 0.44, s * 0.6, s * 0.12);
    body(cr, size, palette::orange);
}

void gear(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    constexpr int kTeeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: out, across, in, across — a square-ish cog.
        const double angle = 2 * M_PI * (i - 0.5) / (kTeeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? s * 0.92 : s * 0.7;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
    shape::circle(cr, cx, cy, s * 0.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    body(cr, size);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void musicNotes(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    // Two heads joined by a beam over their stems.
    cairo_move_to(cr, cx - s * 0.42, cy + s * 0.55);
    cairo_line_to(cr, cx - s * 0.42, cy - s * 0.55);
    cairo_line_to(cr, cx + s * 0.62, cy - s * 0.8);
    cairo_line_to(cr, cx + s * 0.62, cy + s * 0.35);
    cairo_line_to(cr, cx + s * 0.48, cy + s * 0.35);
    cairo_line_to(cr, cx + s * 0.48, cy - s * 0.45);
    cairo_line_to(cr, cx - s * 0.28, cy - s * 0.27);
    cairo_line_to(cr, cx - s * 0.28, cy + s * 0.55);
    cairo_close_path(cr);
    body(cr, size);
    shape::ellipse(cr, cx - s * 0.58, cy + s * 0.6, s * 0.3, s * 0.24);
    body(cr, size);
    shape::ellipse(cr, cx + s * 0.45, cy + s * 0.4, s * 0.3, s * 0.24);
    body(cr, size);
}

void camera(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    rect(cr, cx - s * 0.4, cy - s * 0.7, s * 0.5, s * 0.3, s * 0.08);
    body(cr, size);
    rect(cr, cx - s * 0.92, cy - s * 0.5, s * 1.84, s * 1.2, s * 0.22);
    body(cr, size);
    shape::circle(cr, cx, cy + s * 0.1, s * 0.42);
    body(cr, size, palette::blue.darker(0.2));
    shape::shine(cr, cx - s * 0.12, cy - s * 0.04, s * 0.14, s * 0.1, 0.8);
    shape::circle(cr, cx + s * 0.66, cy - s * 0.28, s * 0.09);
    body(cr, size, palette::red);
}

void gift(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    // Bow loops, then the box and its lid, then the ribbon.
    shape::ellipse(cr, cx - s * 0.3, cy - s * 0.6, s * 0.3, s * 0.2);
    body(cr, size, palette::pink.darker(0.15));
    shape::ellipse(cr, cx + s * 0.3, cy - s * 0.6, s * 0.3, s * 0.2);
    body(cr, size, palette::pink.darker(0.15));
    rect(cr, cx - s * 0.78, cy - s * 0.15, s * 1.56, s * 1.0, s * 0.1);
    body(cr, size);
    rect(cr, cx - s * 0.92, cy - s * 0.45, s * 1.84, s * 0.36, s * 0.1);
    body(cr, size);
    cairo_rectangle(cr, cx - s * 0.13, cy - s * 0.45, s * 0.26, s * 1.3);
    palette::pink.darker(0.15).use(cr);
    cairo_fill(cr);
}

void map(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    // Three panels folded in a zig-zag, with a dotted way to a red mark.
    const double xs[] = {-0.9, -0.3, 0.3, 0.9};
    for (int i = 0; i < 3; ++i) {
        const double left = i % 2 == 0 ? 0 : 0.12, right = 0.12 - left;
        cairo_move_to(cr, cx + xs[i] * s, cy + (left - 0.7) * s);
        cairo_line_to(cr, cx + xs[i + 1] * s, cy + (right - 0.7) * s);
        cairo_line_to(cr, cx + xs[i + 1] * s, cy + (right + 0.7) * s);
        cairo_line_to(cr, cx + xs[i] * s, cy + (left + 0.7) * s);
        cairo_close_path(cr);
        body(cr, size, i == 1 ? palette::cream.darker(0.06) : palette::white);
    }
    cairo_save(cr);
    const double dash[] = {s * 0.12, s * 0.1};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, s * 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - s * 0.7, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.5, cx - s * 0.1, cy - s * 0.2, cx + s * 0.45, cy - s * 0.25);
    palette::green.darker(0.3).use(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    shape::circle(cr, cx + s * 0.5, cy - s * 0.3, s * 0.14);
    body(cr, size, palette::red);
}

void gamePad(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    rect(cr, cx - s * 0.95, cy - s * 0.45, s * 1.9, s * 0.95, s * 0.45);
    body(cr, size);
    // The cross pad on the left, two coloured buttons on the right.
    cairo_rectangle(cr, cx - s * 0.7, cy - s * 0.07, s * 0.44, s * 0.14);
    cairo_rectangle(cr, cx - s * 0.55, cy - s * 0.22, s * 0.14, s * 0.44);
    palette::ink.withAlpha(0.7).use(cr);
    cairo_fill(cr);
    shape::circle(cr, cx + s * 0.4, cy + s * 0.1, s * 0.11);
    body(cr, size, palette::red);
    shape::circle(cr, cx + s * 0.62, cy - s * 0.12, s * 0.11);
    body(cr, size, palette::green);
}

void moreGames(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    // Three coloured tiles and a fourth that is a plus: "there is more".
    const Rgb tiles[] = {palette::red, palette::green, palette::blue};
    const double g = s * 0.1, t = s * 0.8;
    for (int i = 0; i < 3; ++i) {
        const double x = cx + (i % 2 == 0 ? -g / 2 - t : g / 2), y = cy + (i < 2 ? -g / 2 - t : g / 2);
        rect(cr, x, y, t, t, s * 0.16);
        body(cr, size, tiles[i]);
    }
    rect(cr, cx + g / 2, cy + g / 2, t, t, s * 0.16);
    body(cr, size);
    const double px = cx + g / 2 + t / 2, py = cy + g / 2 + t / 2;
    cairo_rectangle(cr, px - t * 0.3, py - t * 0.09, t * 0.6, t * 0.18);
    cairo_rectangle(cr, px - t * 0.09, py - t * 0.3, t * 0.18, t * 0.6);
    palette::orange.darker(0.1).use(cr);
    cairo_fill(cr);
}

void grownUpAndChild(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    // A tall figure holding the hand of a small one.
    shape::circle(cr, cx - s * 0.35, cy - s * 0.62, s * 0.24);
    body(cr, size, palette::cream.darker(0.05));
    rect(cr, cx - s * 0.66, cy - s * 0.34, s * 0.62, s * 1.24, s * 0.26);
    body(cr, size, palette::blue);
    shape::circle(cr, cx + s * 0.48, cy + s * 0.02, s * 0.18);
    body(cr, size, palette::cream.darker(0.05));
    rect(cr, cx + s * 0.24, cy + s * 0.22, s * 0.48, s * 0.68, s * 0.2);
    body(cr, size, palette::pink);
    cairo_save(cr);
    cairo_set_line_width(cr, s * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - s * 0.06, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.4);
    kOutline.use(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void letter(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    rect(cr, cx - s * 0.92, cy - s * 0.6, s * 1.84, s * 1.2, s * 0.12);
    body(cr, size);
    cairo_save(cr);
    cairo_set_line_width(cr, size * 0.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - s * 0.85, cy - s * 0.52);
    cairo_line_to(cr, cx, cy + s * 0.12);
    cairo_line_to(cr, cx + s * 0.85, cy - s * 0.52);
    kOutline.use(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    shape::heart(cr, cx, cy + s * 0.3, s * 0.36);
    body(cr, size, palette::red);
}

void framedPicture(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    rect(cr, cx - s * 0.9, cy - s * 0.72, s * 1.8, s * 1.44, s * 0.1);
    body(cr, size, palette::orange.lighter(0.3));
    cairo_rectangle(cr, cx - s * 0.7, cy - s * 0.52, s * 1.4, s * 1.04);
    palette::sky.use(cr);
    cairo_fill(cr);
    // A hill and a sun in the picture.
    cairo_move_to(cr, cx - s * 0.7, cy + s * 0.52);
    cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.05, cx + s * 0.2, cy + s * 0.05, cx + s * 0.7, cy + s * 0.25);
    cairo_line_to(cr, cx + s * 0.7, cy + s * 0.52);
    cairo_close_path(cr);
    palette::green.use(cr);
    cairo_fill(cr);
    shape::circle(cr, cx + s * 0.35, cy - s * 0.22, s * 0.16);
    palette::yellow.use(cr);
    cairo_fill(cr);
}

void again(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2, r = s * 0.62, w = s * 0.26;
    // Three quarters of a thick ring, ending in an arrow head.
    const double from = -M_PI * 0.35, to = M_PI * 1.25;
    cairo_arc(cr, cx, cy, r + w, from, to);
    cairo_arc_negative(cr, cx, cy, r - w, to, from);
    cairo_close_path(cr);
    body(cr, size);
    const double hx = cx + r * std::cos(from), hy = cy + r * std::sin(from);
    const double tx = -std::sin(from), ty = std::cos(from);  // along the ring, onwards
    const double nx = std::cos(from), ny = std::sin(from);   // outwards
    cairo_move_to(cr, hx + nx * w * 2.1, hy + ny * w * 2.1);
    cairo_line_to(cr, hx - tx * w * 2.2, hy - ty * w * 2.2);
    cairo_line_to(cr, hx - nx * w * 2.1, hy - ny * w * 2.1);
    cairo_close_path(cr);
    body(cr, size);
}

}  // namespace assetgen::pictogram
