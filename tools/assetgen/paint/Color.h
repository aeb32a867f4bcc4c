// Colours for painting: straight (not premultiplied) RGBA in 0..1, made from web-style hex
// values, with the lighter and darker shades the cartoon style uses for outlines and shine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <cairo.h>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Rgb hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    // Towards black by `amount` (0..1): the soft outline of a shape is its own colour, darker.
    Rgb darker(double amount) const { return mix({0, 0, 0, a}, amount); }
    // Towards white by `amount` (0..1).
    Rgb lighter(double amount) const { return mix({1, 1, 1, a}, amount); }
    Rgb withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Rgb mix(const Rgb& o, double t) const {
        t = std::clamp(t, 0.0, 1.0);
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
    void addStop(cairo_pattern_t* pattern, double offset) const {
        cairo_pattern_add_color_stop_rgba(pattern, offset, r, g, b, a);
    }
    // Relative luminance of the opaque colour (sRGB), 0 black to 1 white.
    double luminance() const {
        auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    }
};

// How well one colour reads on another: 1 (the same) to 21 (black on white). Text a child must
// read needs at least 4.5.
inline double contrast(const Rgb& a, const Rgb& b) {
    const double la = a.luminance(), lb = b.luminance();
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pack's palette: bright, warm and soft, so every screen looks like one game.
namespace palette {
constexpr Rgb white = Rgb::hex(0xFFFFFF);
constexpr Rgb ink = Rgb::hex(0x4A3B52);  // the darkest line colour; never pure black
constexpr Rgb red = Rgb::hex(0xFF5A5F);
constexpr Rgb orange = Rgb::hex(0xFF9F43);
constexpr Rgb yellow = Rgb::hex(0xFFD43B);
constexpr Rgb green = Rgb::hex(0x51CF66);
constexpr Rgb teal = Rgb::hex(0x38C9B4);
constexpr Rgb blue = Rgb::hex(0x4DABF7);
constexpr Rgb purple = Rgb::hex(0xB197FC);
constexpr Rgb pink = Rgb::hex(0xFF8FC7);
constexpr Rgb cream = Rgb::hex(0xFFF4E0);
constexpr Rgb sky = Rgb::hex(0xBDE8FF);
constexpr Rgb grass = Rgb::hex(0x8CE99A);
// The words of dialogs, on their cream cards inside a white outline: both read at 4.5:1 or better.
constexpr Rgb dialogTitle = Rgb::hex(0xA64500);
constexpr Rgb dialogText = Rgb::hex(0x6A3FB5);
}  // namespace palette

}  // namespace assetgen
