#include "paint/Scenery.h"

#include <cmath>

#include "paint/Gradient.h"
#include "paint/Shapes.h"

namespace assetgen::scenery {

void sky(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient::linear(0, 0, 0, h).stop(0, top).stop(1, bottom).fill(cr);
}

void sun(cairo_t* cr, double cx, double cy, double r) {
    // The glow goes down first so that the disc covers its bright middle; with r = 100 the rays
    // run from 125 to 155, clear of the disc.
    shape::shine(cr, cx, cy, r * 1.9, r * 1.9, 0.6);
    cairo_save(cr);
    cairo_set_line_width(cr, r * 0.16);
    palette::yellow.withAlpha(0.8).use(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        cairo_move_to(cr, cx + std::cos(a) * r * 1.25, cy + std::sin(a) * r * 1.25);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.55, cy + std::sin(a) * r * 1.55);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    shape::circle(cr, cx, cy, r);
    shape::fillSoft(cr, palette::yellow, cy - r, cy + r, r * 0.08);
}

void cloud(cairo_t* cr, double cx, double baseY, double width) {
    const double u = width / 6;
    auto puffs = [&] {
        shape::roundedRect(cr, cx - 2.6 * u, baseY - 1.4 * u, 5.2 * u, 1.4 * u, 0.7 * u);
        shape::circle(cr, cx - 1.4 * u, baseY - 1.4 * u, 1.1 * u);
        shape::circle(cr, cx + 0.2 * u, baseY - 1.9 * u, 1.5 * u);
        shape::circle(cr, cx + 1.6 * u, baseY - 1.3 * u, 0.95 * u);
    };
    cairo_save(cr);
    // The puffs overlap and run the same way round, so the winding rule fills their union;
    // even-odd would leave holes where two meet.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    puffs();
    Rgb::hex(0xD8ECFA).use(cr);
    cairo_set_line_width(cr, u * 0.25);
    cairo_stroke(cr);
    // The stroke cleared the path. Filling a second copy hides the seams between puffs and leaves
    // only the outer half of the line.
    puffs();
    palette::white.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void hill(cairo_t* cr, double w, double h, double edgeY, double topX, double topY, const Rgb& color) {
    // Sides and bottom lie 10 units outside the w by h box, which keeps their outline out of it.
    cairo_move_to(cr, -10, h + 10);
    cairo_line_to(cr, -10, edgeY);
    cairo_curve_to(cr, topX * 0.4, edgeY, topX * 0.55, topY, topX, topY);
    cairo_curve_to(cr, topX + (w - topX) * 0.45, topY, topX + (w - topX) * 0.6, edgeY, w + 10, edgeY);
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
    shape::fillSoft(cr, color, topY, h, 4);
}

void flower(cairo_t* cr, double cx, double cy, double size, const Rgb& petals) {
    const double r = size / 2;
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        // Petals centred 0.55 r out with a radius of 0.45 r reach exactly r, so before its outline
        // the flower fits a circle of diameter size.
        shape::circle(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.45);
        shape::fillOutlined(cr, petals, petals.darker(0.25), r * 0.08);
    }
    shape::circle(cr, cx, cy, r * 0.32);
    shape::fillOutlined(cr, palette::yellow, palette::orange, r * 0.08);
}

void meadowFlowers(cairo_t* cr, double x, double y, double w, double h, int count, Random& random) {
    const Rgb colours[] = {palette::white, palette::pink, palette::purple, palette::red, palette::white};
    for (int i = 0; i < count; ++i) {
        const double fy = y + random.unit() * h;
        const double size = 14 + 14 * (fy - y) / h;  // nearer (lower) flowers are bigger
        // Each draw is named in turn: the order a call's arguments are worked out in is the
        // compiler's own, and the pack must not depend on it.
        const auto colour = colours[random.next() % 5];
        const double fx = x + random.unit() * w;
        flower(cr, fx, fy, size, colour);
    }
}

}  // namespace assetgen::scenery
