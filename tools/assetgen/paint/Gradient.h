// A cairo gradient owned for its life: linear or radial, its colour stops added in a chain,
// and the ways the pack paints with one (fill the current path, keep the path for an outline,
// or mask the current source by the gradient's alpha). Every gradient of the pack goes through
// here, so none is leaked and each reads as one expression.
#pragma once

#include <cairo.h>

#include "paint/Color.h"

namespace assetgen {

class Gradient {
public:
    static Gradient linear(double x0, double y0, double x1, double y1);
    // From the circle (x0, y0, r0) out to the circle (x1, y1, r1).
    static Gradient radial(double x0, double y0, double r0, double x1, double y1, double r1);
    ~Gradient();
    Gradient(Gradient&& other) noexcept;
    Gradient& operator=(Gradient&&) = delete;
    Gradient(const Gradient&) = delete;
    Gradient& operator=(const Gradient&) = delete;

    Gradient& stop(double offset, const Rgb& colour);
    Gradient& stop(double offset, double r, double g, double b, double a);

    // Sets it as the source.
    void use(cairo_t* cr) const;
    // Fills the current path with it and clears the path.
    void fill(cairo_t* cr) const;
    // Fills the current path with it and keeps the path, for an outline after.
    void fillPreserve(cairo_t* cr) const;
    // Paints the whole clip with it.
    void paint(cairo_t* cr) const;
    // Paints the current source through the gradient's alpha.
    void mask(cairo_t* cr) const;

private:
    explicit Gradient(cairo_pattern_t* pattern) : pattern_(pattern) {}
    cairo_pattern_t* pattern_;
};

}  // namespace assetgen
