// The pictures every screen shares: the grey overlay, the invisible hit-area pictures, the
// screen star, the padlock, the page dots, the strip's turn arrow, the chosen item's mark, the
// motion-streak stroke, the hint hand's two frames and the farewell balloons.
#include <algorithm>
#include <string>

#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "paint/Cartoon.h"
#include "paint/Emoji.h"
#include "paint/Gradient.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr char32_t kLock = 0x1F512, kPointUp = 0x1F446;

// Scaled to cover the window behind dialogs, so one flat translucent square is enough.
Canvas greyOverlay() {
    Canvas c(64, 64);
    cairo_set_source_rgba(c.cr(), 0.16, 0.13, 0.2, 0.62);
    cairo_paint(c.cr());
    return c;
}

// A five-pointed star, warm and glowing; it twinkles over whole screens and textures the star
// particles, whose colours multiply with it.
Canvas star() {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    shape::shine(cr, 24, 24, 23, 23, 0.5);
    shape::star(cr, 24, 25, 20, 9, 5);
    Gradient::radial(24, 24, 2, 24, 25, 20)
        .stop(0, palette::white)
        .stop(0.45, Rgb::hex(0xFFF3A8))
        .stop(1, palette::yellow)
        .fillPreserve(cr);
    Rgb::hex(0xF5A524).use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

Canvas padlock() {
    Canvas c(56, 56);
    emoji::draw(c.cr(), kLock, 28, 28, 52);
    return c;
}

Canvas pageDot(bool current) {
    Canvas c(28, 28);
    shape::circle(c.cr(), 14, 14, current ? 11 : 8);
    if (current)
        shape::fillOutlined(c.cr(), palette::orange, palette::white, 3.5);
    else
        shape::fillOutlined(c.cr(), Rgb::hex(0xC9C1D6), palette::white, 2.5);
    return c;
}

// A fat arrow pointing right, orange in a white outline over a soft shadow: it wiggles at the
// side of a tool strip that has more pages, and the game mirrors it for the way back.
Canvas turnArrow() {
    Canvas c(72, 80);
    cairo_t* cr = c.cr();
    auto path = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 28);
        cairo_line_to(cr, 34, 28);
        cairo_line_to(cr, 34, 10);
        cairo_line_to(cr, 64, 40);
        cairo_line_to(cr, 34, 70);
        cairo_line_to(cr, 34, 52);
        cairo_line_to(cr, 10, 52);
        cairo_close_path(cr);
    };
    shape::softShadow(cr, path, 0, 3, 4, 0.25);
    path();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    shape::fillOutlined(cr, palette::orange, palette::white, 5);
    return c;
}

// The mark of a list's chosen item: a thick green ring round the item with a white edge, and a
// green badge with a white tick at its top right, so the choice reads as "this one" and never
// as "switched off".
Canvas chosenMark() {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    shape::circle(cr, 64, 64, 56);
    cairo_set_line_width(cr, 11);
    palette::white.use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6);
    palette::green.darker(0.15).use(cr);
    cairo_stroke(cr);
    shape::circle(cr, 104, 104, 20);
    shape::fillOutlined(cr, palette::green.darker(0.15), palette::white, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 94, 104);
    cairo_line_to(cr, 101, 111);
    cairo_line_to(cr, 115, 96);
    cairo_set_line_width(cr, 5);
    palette::white.use(cr);
    cairo_stroke(cr);
    return c;
}

// White, fading out towards both edges across the stroke (x) and even along it (y), so the
// streak has soft sides and no seams between its segments.
Canvas streakStroke() {
    Canvas c(32, 32);
    Gradient::linear(0, 0, 32, 0)
        .stop(0, 1, 1, 1, 0)
        .stop(0.3, 1, 1, 1, 0.55)
        .stop(0.5, 1, 1, 1, 1)
        .stop(0.7, 1, 1, 1, 0.55)
        .stop(1, 1, 1, 1, 0)
        .paint(c.cr());
    return c;
}

// The hint hand points up with its fingertip at (60, 24) raised and (60, 34) pressed, rings
// round the tip when pressed. Both frames share one size so the frame swap never jumps.
Canvas hintHand(bool pressed) {
    Canvas c(120, 150);
    cairo_t* cr = c.cr();
    const double tipX = 60, tipY = pressed ? 34 : 24;
    if (pressed) {
        for (int i = 0; i < 2; ++i) {
            shape::circle(cr, tipX, tipY, 15 + i * 9);
            cairo_set_line_width(cr, 5 - i * 1.5);
            palette::white.withAlpha(0.95 - i * 0.3).use(cr);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.5 - i * 0.8);
            palette::orange.withAlpha(0.9 - i * 0.3).use(cr);
            cairo_stroke(cr);
        }
    }
    Canvas hand = emoji::glyph(kPointUp);
    // The fingertip: the middle of the glyph's topmost solid pixels.
    double tipInGlyph = 0;
    int solid = 0;
    for (int x = 0; x < hand.width(); ++x)
        if (hand.alphaAt(x, 4) > 128) tipInGlyph += x, ++solid;
    tipInGlyph /= std::max(solid, 1);
    const double scale = (pressed ? 112.0 : 120.0) / hand.height();
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY - 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, hand.surface(), -tipInGlyph, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    return c;
}

// 80 x 170 points, drawn at kBalloonDensity pixels a point: the game shows balloons at twice the
// small screen scale, so at 1:1 their edges would step on a large screen.
constexpr double kBalloonDensity = 2;
Canvas farewellBalloon(const Rgb& color) {
    Canvas c(static_cast<int>(80 * kBalloonDensity), static_cast<int>(170 * kBalloonDensity));
    cairo_scale(c.cr(), kBalloonDensity, kBalloonDensity);
    cartoon::balloon(c.cr(), 40, 46, 34, color, 78);
    return c;
}

Canvas transparent() {
    return Canvas(64, 64);
}

void build(Pack& pack) {
    pack.addPicture("common/hui.png", greyOverlay());
    pack.addPicture("common/touming.png", transparent());
    pack.addPicture("common/touoming.png", transparent());
    pack.addPicture("common/xingxing.png", star());
    pack.addPicture("common/lock.png", padlock());
    pack.addPicture("common/page_c.png", pageDot(true));
    pack.addPicture("common/page_n.png", pageDot(false));
    pack.addPicture("common/turn_arrow.png", turnArrow());
    pack.addPicture("common/chosen_mark.png", chosenMark());
    pack.addPicture("common/streak.png", streakStroke());
    pack.addPicture("common/tishi1_gongju.png", hintHand(false));
    pack.addPicture("common/tishi2_gongju.png", hintHand(true));
    const Rgb balloons[] = {palette::red, palette::yellow, palette::blue, palette::green};
    for (int i = 0; i < 4; ++i)
        pack.addPicture("common/qiu" + std::to_string(i + 1) + ".png", farewellBalloon(balloons[i]),
                        kBalloonDensity);
}

const PartRegistration registration("shared", build);

}  // namespace
}  // namespace assetgen
