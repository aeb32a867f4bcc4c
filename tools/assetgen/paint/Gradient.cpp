/*
 * Holds one reference to a cairo pattern and gives it back exactly once, while the painting calls
 * lend the pattern to a context as source or mask.
 */
#include "paint/Gradient.h"

#include <utility>

namespace assetgen {

Gradient Gradient::linear(double x0, double y0, double x1, double y1) {
    return Gradient(cairo_pattern_create_linear(x0, y0, x1, y1));
}

Gradient Gradient::radial(double x0, double y0, double r0, double x1, double y1, double r1) {
    return Gradient(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1));
}

Gradient::~Gradient() {
    if (pattern_) cairo_pattern_destroy(pattern_);
}

// The moved-from gradient is left with null, which its destructor skips, so the pattern is not
// released twice.
Gradient::Gradient(Gradient&& other) noexcept : pattern_(std::exchange(other.pattern_, nullptr)) {}

Gradient& Gradient::stop(double offset, const Rgb& colour) {
    colour.addStop(pattern_, offset);
    return *this;
}

Gradient& Gradient::stop(double offset, double r, double g, double b, double a) {
    cairo_pattern_add_color_stop_rgba(pattern_, offset, r, g, b, a);
    return *this;
}

void Gradient::use(cairo_t* cr) const {
    // Cairo takes its own reference here, so a temporary gradient may die straight after the call.
    cairo_set_source(cr, pattern_);
}

void Gradient::fill(cairo_t* cr) const {
    use(cr);
    cairo_fill(cr);
}

void Gradient::fillPreserve(cairo_t* cr) const {
    use(cr);
    cairo_fill_preserve(cr);
}

void Gradient::paint(cairo_t* cr) const {
    use(cr);
    cairo_paint(cr);
}

void Gradient::mask(cairo_t* cr) const {
    // The context's source stays as it was; only the alpha of the stops counts.
    cairo_mask(cr, pattern_);
}

}  // namespace assetgen
