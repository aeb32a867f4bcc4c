#include "parts/store/StoreArt.h"

#include <cmath>

#include "paint/Button.h"
#include "paint/Emoji.h"
#include "paint/Icons.h"
#include "paint/Pictograms.h"
#include "paint/Shapes.h"
#include "parts/minigame/MiniGameArt.h"

namespace assetgen::store {
namespace {

constexpr char32_t kBasketGlyph = 0x1F6D2;

}  // namespace

void openPadlock(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 100.0;
    // The shackle, lifted out of the body on the right and swung up.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, π to 2π runs over the top. cairo_arc joins on to an existing current
    // point, so the path must be empty here.
    cairo_arc(cr, cx + 8 * s, cy - 30 * s, 22 * s, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 30 * s, cy - 12 * s);
    cairo_set_line_width(cr, 12 * s);
    Rgb::hex(0x7A6E80).use(cr);
    cairo_stroke(cr);
    shape::roundedRect(cr, cx - 40 * s, cy - 8 * s, 80 * s, 58 * s, 14 * s);
    shape::fillSoft(cr, Rgb::hex(0xFFC933), cy - 8 * s, cy + 50 * s, 4 * s);
    shape::heart(cr, cx, cy + 22 * s, 30 * s);
    palette::red.use(cr);
    cairo_fill(cr);
}

void playSign(cairo_t* cr, double cx, double cy, double size) {
    const double h = size * 0.62, w = h * 0.9;
    // The triangle's centre of mass sits on the middle, a third of its width from the back.
    cairo_move_to(cr, cx - w / 3, cy - h / 2);
    // For size 100, h is 62 and w 55.8: the back lies 18.6 left of cx, the tip 37.2 right.
    cairo_line_to(cr, cx + w * 2 / 3, cy);
    cairo_line_to(cr, cx - w / 3, cy + h / 2);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.08);
    palette::white.use(cr);
    // Keeps the path, so the stroke can round the corners and widen the triangle by 4% of size all
    // round.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

Canvas closeButton() {
    return button::face(kButtonSize, palette::red,
                        [](cairo_t* cr, double cx, double cy, double s) { icon::cross(cr, cx, cy, s); });
}

Canvas seeButton() {
    return button::face(kButtonSize, palette::green,
                        [](cairo_t* cr, double cx, double cy, double s) { playSign(cr, cx, cy, s); });
}

Canvas buyButton() {
    return button::face(kButtonSize, palette::green, [](cairo_t* cr, double cx, double cy, double s) {
        emoji::draw(cr, kBasketGlyph, cx - s * 0.08, cy + s * 0.04, s * 0.95);
        // Drawn after the basket to lie over its upper right.
        minigame::coin(cr, cx + s * 0.36, cy - s * 0.34, s * 0.24);
    });
}

Canvas gamesButton() {
    return button::face(kButtonSize, palette::orange, pictogram::gamePad);
}

}  // namespace assetgen::store
