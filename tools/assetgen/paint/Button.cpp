/*
 * Paints buttons in layers from the bottom up: a shadow, a white disc or pill rimmed in a darker
 * shade of the base colour, a smaller coloured one on it, then the shine. face() has round() paint
 * a new canvas and calls the icon painter last, so the icon covers the shine.
 */
#include "paint/Button.h"

#include "paint/Emoji.h"
#include "paint/Shapes.h"

namespace assetgen::button {

void round(cairo_t* cr, double cx, double cy, double r, const Rgb& base) {
    cairo_save(cr);
    shape::softShadow(
        cr, [&] { shape::circle(cr, cx, cy, r * 0.9); }, 0, r * 0.08, r * 0.08, 0.35);
    shape::circle(cr, cx, cy, r * 0.96);
    shape::fillOutlined(cr, palette::white, base.darker(0.3), r * 0.06);
    shape::circle(cr, cx, cy, r * 0.8);
    shape::fillSoft(cr, base, cy - r * 0.8, cy + r * 0.8, 0);
    shape::shine(cr, cx - r * 0.05, cy - r * 0.48, r * 0.5, r * 0.24, 0.5);
    cairo_restore(cr);
}

void pill(cairo_t* cr, double x, double y, double w, double h, const Rgb& base) {
    cairo_save(cr);
    const double shadow = h * 0.08;
    // With h = 100 the shadow value is 8 and the body is 88 tall, which leaves 12 below it for the
    // shadow.
    const double bh = h - shadow * 1.5;
    const double rim = bh * 0.07;
    shape::softShadow(
        cr, [&] { shape::roundedRect(cr, x + rim, y + rim, w - 2 * rim, bh - 2 * rim, bh / 2); }, 0, shadow,
        shadow, 0.35);
    shape::roundedRect(cr, x + rim / 2, y + rim / 2, w - rim, bh - rim, bh / 2);
    shape::fillOutlined(cr, palette::white, base.darker(0.3), rim);
    shape::roundedRect(cr, x + rim * 2, y + rim * 2, w - rim * 4, bh - rim * 4, bh / 2);
    shape::fillSoft(cr, base, y + rim * 2, y + bh - rim * 2, 0);
    shape::shine(cr, x + w / 2, y + bh * 0.3, w * 0.36, bh * 0.14, 0.45);
    cairo_restore(cr);
}

Canvas face(int size, const Rgb& base, const IconPainter& icon) {
    // Integer division: size 128 gives 12 spare rows below the disc, which is centred at (64, 64)
    // and gets a 64-pixel icon.
    Canvas c(size, size + size / 10);
    const double r = size / 2.0;
    round(c.cr(), r, r, r, base);
    icon(c.cr(), r, r, size * 0.5);
    return c;
}

IconPainter emojiIcon(char32_t glyph) {
    return [glyph](cairo_t* cr, double cx, double cy, double size) { emoji::draw(cr, glyph, cx, cy, size); };
}

}  // namespace assetgen::button
