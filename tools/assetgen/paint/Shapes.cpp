#include "paint/Shapes.h"
#include "paint/Gradient.h"

#include <algorithm>
#include <cmath>

namespace assetgen::shape {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A radius over half the shorter side would make the corner arcs cross: a 100 by 20 box asked
    // for 30 gets 10.
    double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// The path outlives the restore, so the circle stays stretched while a later stroke keeps an even
// width. A zero rx or ry makes the matrix singular and puts the context into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg) {
    cairo_new_sub_path(cr);
    const double start = -M_PI / 2 + rotationDeg * M_PI / 180;
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Tips and notches alternate at half the tip spacing: five points make ten corners 36
        // degrees apart.
        double a = start + i * M_PI / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.85);
    cairo_curve_to(cr, cx - s * 1.05, cy + s * 0.1, cx - s * 1.0, cy - s * 0.95, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 0.95, cx + s * 1.05, cy + s * 0.1, cx, cy + s * 0.85);
    cairo_close_path(cr);
}

void fillOutlined(cairo_t* cr, const Rgb& fill, const Rgb& line, double lineWidth) {
    fill.use(cr);
    cairo_fill_preserve(cr);
    if (lineWidth > 0) {
        line.use(cr);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void fillSoft(cairo_t* cr, const Rgb& base, double top, double bottom, double lineWidth) {
    Gradient::linear(0, top, 0, bottom)
        .stop(0, base.lighter(0.25))
        .stop(0.55, base)
        .stop(1, base.darker(0.12))
        .fillPreserve(cr);
    if (lineWidth > 0) {
        base.darker(0.35).use(cr);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    ellipse(cr, cx, cy, rx, ry);
    // The fade is round, with the longer radius, so the ellipse cuts it on the short axis: for rx
    // 20 and ry 8 that edge still has 60% of alpha.
    Gradient::radial(cx, cy, 0, cx, cy, std::max(rx, ry))
        .stop(0, 1, 1, 1, alpha)
        .stop(1, 1, 1, 1, 0)
        .fill(cr);
    cairo_restore(cr);
}

void softShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur,
                double alpha) {
    constexpr int kSteps = 6;
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    // Widest pass first; with a blur of 6 the strokes reach 6, 5, 4, 3, 2 and 1 units out, so the
    // tint gathers near the shape. The stroke clears the path, so the callback must rebuild it on
    // each of the six passes.
    for (int i = kSteps; i >= 1; --i) {
        path();
        cairo_set_source_rgba(cr, 0.16, 0.1, 0.2, alpha / kSteps);
        cairo_set_line_width(cr, blur * 2 * i / kSteps);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void dialogCard(cairo_t* cr, double w, double h, double radius, const Rgb& edge, double edgeWidth) {
    softShadow(
        cr, [&] { roundedRect(cr, 14, 14, w - 28, h - 28, radius); }, 0, 8, 10);
    roundedRect(cr, 14, 10, w - 28, h - 28, radius);
    fillOutlined(cr, palette::cream, edge, edgeWidth);
}

}  // namespace assetgen::shape
