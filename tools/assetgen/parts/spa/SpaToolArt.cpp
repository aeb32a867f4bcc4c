#include "parts/spa/SpaToolArt.h"

#include <cmath>

#include "pack/Random.h"
#include "paint/Emoji.h"
#include "paint/Gradient.h"
#include "paint/Lettering.h"
#include "paint/Shapes.h"

namespace assetgen::spa::tools {

namespace {

constexpr char32_t kRaisedHand = 0x270B, kStrawberry = 0x1F353, kTangerine = 0x1F34A, kBanana = 0x1F34C;

const Rgb kChrome = Rgb::hex(0xC9D3DE);

double deg(double degrees) {
    return degrees * M_PI / 180;
}

void chromeFill(cairo_t* cr, double x0, double y0, double x1, double y1) {
    Gradient::linear(x0, y0, x1, y1)
        .stop(0, Rgb::hex(0xF4F7FA))
        .stop(0.5, kChrome)
        .stop(1, Rgb::hex(0x9AA8B8))
        .fillPreserve(cr);
    Rgb::hex(0x6E7C8E).use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A thick stroke with a darker rim, for handles and sticks.
void rod(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width + 6);
    colour.darker(0.35).use(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    colour.use(cr);
    cairo_stroke(cr);
}

void bubble(cairo_t* cr, double x, double y, double r) {
    shape::circle(cr, x, y, r);
    shape::fillOutlined(cr, palette::white.withAlpha(0.9), Rgb::hex(0x9FD8F5), std::max(1.5, r * 0.12));
    shape::circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
    palette::white.use(cr);
    cairo_fill(cr);
}

}  // namespace

Canvas comb() {
    Canvas c(230, 190);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 118, 100);
    cairo_rotate(cr, deg(28));
    const Rgb pink = Rgb::hex(0xFF7EB6);
    // Teeth up along the left, a round-ended handle to the right.
    for (int i = 0; i < 10; ++i) {
        const double x = -94 + i * 12.5;
        shape::roundedRect(cr, x, -56, 6.5, 64, 3.2);
        shape::fillOutlined(cr, pink, pink.darker(0.35), 2.5);
    }
    auto spine = [&] {
        cairo_move_to(cr, -100, 0);
        cairo_line_to(cr, 30, 0);
        cairo_curve_to(cr, 50, -14, 100, -12, 104, 6);
        cairo_curve_to(cr, 106, 24, 60, 30, 30, 24);
        cairo_line_to(cr, -100, 24);
        cairo_close_path(cr);
    };
    spine();
    shape::fillSoft(cr, pink, -12, 28, 4);
    shape::heart(cr, 70, 8, 22);
    shape::fillOutlined(cr, palette::white, pink.darker(0.2), 2);
    shape::shine(cr, -40, 6, 50, 5, 0.7);
    return c;
}

Canvas shampoo(const Rgb& colour, bool hearts) {
    Canvas c(130, 180);
    cairo_t* cr = c.cr();
    // Pump and nozzle.
    shape::roundedRect(cr, 55, 14, 20, 34, 5);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0xA9B4C2), 3);
    shape::roundedRect(cr, 50, 8, 52, 14, 6);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0xA9B4C2), 3);
    shape::roundedRect(cr, 44, 44, 42, 18, 6);
    shape::fillOutlined(cr, colour.darker(0.15), colour.darker(0.4), 3);
    auto body = [&] { shape::roundedRect(cr, 20, 58, 90, 116, 30); };
    body();
    shape::fillSoft(cr, colour, 58, 174, 4);
    // The label: hearts on one bottle, bubbles on the other, so the two never look alike.
    shape::roundedRect(cr, 32, 88, 66, 58, 16);
    shape::fillOutlined(cr, palette::white.withAlpha(0.92), colour.darker(0.2), 2.5);
    if (hearts) {
        shape::heart(cr, 58, 114, 30);
        shape::fillOutlined(cr, palette::pink, palette::pink.darker(0.25), 2);
        shape::heart(cr, 80, 130, 16);
        shape::fillOutlined(cr, palette::red, palette::red.darker(0.25), 1.5);
    } else {
        bubble(cr, 56, 118, 14);
        bubble(cr, 79, 106, 9);
        bubble(cr, 78, 132, 7);
    }
    shape::shine(cr, 38, 84, 8, 20, 0.7);
    return c;
}

Canvas soapyHand() {
    Canvas c(180, 190);
    cairo_t* cr = c.cr();
    emoji::draw(cr, kRaisedHand, 90, 92, 160, -12);
    // Foam on the palm and fingers: the shampoo is being rubbed in.
    Random random(71);
    for (int i = 0; i < 16; ++i) {
        const double x = random.between(46, 134), y = random.between(58, 160);
        bubble(cr, x, y, random.between(8, 17));
    }
    return c;
}

Canvas showerHead() {
    Canvas c(210, 230);
    cairo_t* cr = c.cr();
    // The handle runs down to the right; the head at the top left sprays down and to the left.
    rod(cr, 98, 86, 176, 212, 26, kChrome);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_save(cr);
    // The face's middle sits where the spray is attached, a quarter in and 70% up.
    cairo_translate(cr, 66, 58);
    cairo_rotate(cr, deg(40));
    auto cone = [&] {
        cairo_move_to(cr, -22, -48);
        cairo_line_to(cr, 22, -48);
        cairo_line_to(cr, 56, 22);
        cairo_line_to(cr, -56, 22);
        cairo_close_path(cr);
    };
    cone();
    chromeFill(cr, -56, 0, 56, 0);
    shape::ellipse(cr, 0, 22, 58, 20);
    shape::fillOutlined(cr, Rgb::hex(0x74C0FC), Rgb::hex(0x3D8FD1), 4);
    shape::ellipse(cr, 0, 22, 46, 13);
    Rgb::hex(0xE7F5FF).use(cr);
    cairo_fill(cr);
    Rgb::hex(0x3D8FD1).use(cr);
    for (int row = -1; row <= 1; ++row)
        for (int i = -3; i <= 3; ++i) {
            if (std::abs(i) == 3 && row != 0) continue;
            shape::circle(cr, i * 11.5, 22 + row * 6.5, 2.6);
            cairo_fill(cr);
        }
    shape::shine(cr, -10, -22, 10, 22, 0.8);
    cairo_restore(cr);
    return c;
}

Canvas towel() {
    Canvas c(200, 160);
    cairo_t* cr = c.cr();
    const Rgb towelPink = Rgb::hex(0xFFA8C5);
    auto body = [&] {
        cairo_move_to(cr, 26, 36);
        cairo_line_to(cr, 174, 36);
        cairo_curve_to(cr, 178, 80, 172, 120, 178, 146);
        cairo_line_to(cr, 22, 146);
        cairo_curve_to(cr, 28, 120, 22, 80, 26, 36);
        cairo_close_path(cr);
    };
    body();
    shape::fillSoft(cr, towelPink, 36, 146, 4);
    cairo_save(cr);
    body();
    cairo_clip(cr);
    for (double y : {104.0, 118.0}) {
        cairo_rectangle(cr, 0, y, 200, 7);
        palette::white.withAlpha(0.9).use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Fringe along the bottom and the fold at the top, where it wipes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    towelPink.darker(0.25).use(cr);
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, 30 + i * 12.6, 146);
        cairo_line_to(cr, 29 + i * 12.6, 156);
    }
    cairo_stroke(cr);
    shape::roundedRect(cr, 12, 14, 176, 40, 20);
    shape::fillSoft(cr, towelPink.lighter(0.25), 14, 54, 4);
    Random random(81);
    palette::white.withAlpha(0.45).use(cr);
    for (int i = 0; i < 40; ++i) {
        // Named in turn, so the pack does not depend on the compiler's order of arguments.
        const double r = random.between(1.5, 3), y = random.between(60, 140), x = random.between(30, 170);
        shape::circle(cr, x, y, r);
        cairo_fill(cr);
    }
    shape::shine(cr, 60, 26, 40, 6, 0.7);
    return c;
}

Canvas hairDryer() {
    Canvas c(230, 250);
    cairo_t* cr = c.cr();
    // The nozzle spans from just under the working point to the middle, where the air starts.
    cairo_translate(cr, 0, 12);
    const Rgb lilac = palette::purple;
    // The handle, angled back under the body.
    cairo_save(cr);
    cairo_translate(cr, 152, 160);
    cairo_rotate(cr, deg(-12));
    shape::roundedRect(cr, -24, -50, 48, 118, 22);
    shape::fillSoft(cr, lilac.darker(0.08), -50, 68, 4);
    shape::roundedRect(cr, -9, -22, 18, 30, 8);
    shape::fillOutlined(cr, palette::pink, palette::pink.darker(0.3), 2.5);
    cairo_restore(cr);
    // The nozzle points left; the air comes out of it at the top left.
    cairo_move_to(cr, 10, 46);
    cairo_line_to(cr, 70, 38);
    cairo_line_to(cr, 70, 122);
    cairo_line_to(cr, 10, 114);
    cairo_close_path(cr);
    shape::fillSoft(cr, lilac.darker(0.22), 38, 122, 4);
    shape::roundedRect(cr, 4, 42, 14, 76, 6);
    shape::fillOutlined(cr, lilac.darker(0.35), lilac.darker(0.5), 3);
    shape::roundedRect(cr, 60, 24, 120, 112, 50);
    shape::fillSoft(cr, lilac, 24, 136, 4);
    // The air intake at the back.
    shape::circle(cr, 174, 80, 52);
    shape::fillSoft(cr, lilac.lighter(0.2), 28, 132, 4);
    shape::circle(cr, 174, 80, 34);
    shape::fillOutlined(cr, palette::white, lilac.darker(0.3), 3);
    cairo_set_line_width(cr, 3);
    lilac.darker(0.25).use(cr);
    for (double r : {12.0, 24.0}) {
        shape::circle(cr, 174, 80, r);
        cairo_stroke(cr);
    }
    shape::shine(cr, 110, 44, 36, 9, 0.75);
    return c;
}

Canvas cottonBud() {
    Canvas c(200, 200);
    cairo_t* cr = c.cr();
    rod(cr, 40, 38, 162, 160, 10, Rgb::hex(0xBDE0FE));
    for (const auto& end : {std::pair{34.0, 32.0}, std::pair{168.0, 166.0}}) {
        cairo_save(cr);
        cairo_translate(cr, end.first, end.second);
        cairo_rotate(cr, deg(45));
        // A fluffy tip: soft bumps round an oval, outlined as one shape.
        auto tip = [&] {
            for (int i = 0; i < 16; ++i) {
                const double a = i * 2 * M_PI / 16;
                shape::circle(cr, std::cos(a) * 13, std::sin(a) * 22, 7);
            }
            shape::ellipse(cr, 0, 0, 14, 23);
        };
        tip();
        cairo_set_line_width(cr, 5);
        Rgb::hex(0xC5CEDA).use(cr);
        cairo_stroke(cr);
        tip();
        palette::white.use(cr);
        cairo_fill(cr);
        shape::ellipse(cr, 0, 0, 15, 24);
        Gradient::radial(-4, -6, 2, 0, 0, 26).stop(0, 1, 1, 1, 0).stop(1, 0.8, 0.84, 0.9, 0.6).fill(cr);
        cairo_restore(cr);
    }
    return c;
}

Canvas nailClipper(bool snipping) {
    Canvas c(140, 220);
    cairo_t* cr = c.cr();
    // A nail clipper seen from above, its jaws at the top where it cuts: the broad steel body,
    // the curved cutting edge, the pink lever over it on its round pin, the ring hole at its
    // end. Open, the lever stands off the body and the jaws gape; snipping, it is pressed down.
    const Rgb steelLine = Rgb::hex(0x5F6C7D);
    auto body = [&] {
        cairo_move_to(cr, 30, 40);
        cairo_curve_to(cr, 50, 24, 90, 24, 110, 40);
        cairo_line_to(cr, 104, 186);
        cairo_curve_to(cr, 104, 214, 36, 214, 36, 186);
        cairo_close_path(cr);
    };
    shape::softShadow(cr, body, 0, 4, 5, 0.2);
    body();
    chromeFill(cr, 30, 0, 110, 0);
    // The jaws: a curved slit right across the top, dark and open or shut with a spark.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 38, 44);
    cairo_curve_to(cr, 54, 32, 86, 32, 102, 44);
    cairo_set_line_width(cr, snipping ? 3 : 9);
    steelLine.darker(0.3).use(cr);
    cairo_stroke(cr);
    // The ring hole at the end.
    shape::circle(cr, 70, 192, 8);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    steelLine.use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The lever turns on its pin below the jaws; raised, it leans away and casts a shadow.
    cairo_save(cr);
    cairo_translate(cr, 70, 66);
    cairo_rotate(cr, deg(snipping ? 0 : -9));
    if (!snipping) {
        shape::roundedRect(cr, -20, 10, 40, 100, 20);
        palette::ink.withAlpha(0.22).use(cr);
        cairo_fill(cr);
    }
    const double lift = snipping ? 0 : -6;
    auto lever = [&] { shape::roundedRect(cr, -22, -8 + lift, 44, 116, 22); };
    lever();
    shape::fillSoft(cr, palette::pink, -8 + lift, 108 + lift, 4);
    shape::ellipse(cr, 0, 78 + lift, 14, 18);
    shape::fillOutlined(cr, palette::pink.lighter(0.35), palette::pink.darker(0.25), 2);
    shape::heart(cr, 0, 78 + lift, 16);
    shape::fillOutlined(cr, palette::white, palette::pink.darker(0.3), 1.5);
    shape::shine(cr, -9, 30 + lift, 5, 26, 0.6);
    cairo_restore(cr);
    shape::circle(cr, 70, 66, 11);
    shape::fillOutlined(cr, kChrome, steelLine, 3);
    shape::circle(cr, 70, 66, 4);
    steelLine.use(cr);
    cairo_fill(cr);
    if (snipping) {
        shape::star(cr, 70, 22, 15, 4.5, 4);
        shape::fillOutlined(cr, palette::yellow, palette::white, 2);
        // The tip of a claw, just snipped off, flies away from the jaws.
        cairo_move_to(cr, 100, 30);
        cairo_curve_to(cr, 110, 22, 116, 12, 114, 2);
        cairo_curve_to(cr, 108, 12, 102, 20, 92, 24);
        cairo_close_path(cr);
        shape::fillOutlined(cr, Rgb::hex(0xEDE5D8), Rgb::hex(0x6F6152), 2);
    }
    return c;
}

Canvas powderPuff() {
    Canvas c(static_cast<int>(kPuffSize), static_cast<int>(kPuffSize));
    cairo_t* cr = c.cr();
    cairo_scale(cr, kPuffSize / 170, kPuffSize / 170);
    const Rgb puffPink = Rgb::hex(0xFFB3D1);
    for (int i = 0; i < 22; ++i) {
        const double a = i * 2 * M_PI / 22;
        shape::circle(cr, 85 + std::cos(a) * 62, 92 + std::sin(a) * 58, 14);
    }
    shape::ellipse(cr, 85, 92, 64, 60);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    shape::fillOutlined(cr, puffPink, puffPink.darker(0.28), 3);
    shape::ellipse(cr, 85, 96, 50, 46);
    Gradient::radial(72, 80, 6, 85, 96, 56).stop(0, palette::white).stop(1, puffPink.lighter(0.4)).fill(cr);
    // The strap across the top, with a bow.
    shape::roundedRect(cr, 36, 36, 98, 20, 10);
    shape::fillOutlined(cr, palette::white, puffPink.darker(0.3), 3);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 85, 44);
        cairo_line_to(cr, 85 + side * 26, 30);
        cairo_line_to(cr, 85 + side * 26, 58);
        cairo_close_path(cr);
        shape::fillOutlined(cr, palette::pink, palette::pink.darker(0.3), 2.5);
    }
    shape::circle(cr, 85, 44, 7);
    shape::fillOutlined(cr, palette::pink, palette::pink.darker(0.3), 2.5);
    for (const auto& s : {std::pair{128.0, 120.0}, std::pair{50.0, 128.0}}) {
        shape::star(cr, s.first, s.second, 11, 3.5, 4);
        shape::fillOutlined(cr, palette::yellow, palette::white, 2);
    }
    return c;
}

Canvas powderBox(bool open) {
    Canvas c(200, 180);
    cairo_t* cr = c.cr();
    const Rgb rose = Rgb::hex(0xFF8FB8), gold = Rgb::hex(0xF5C542);
    if (open) {
        // The lid stands up behind, its mirror catching the light.
        shape::ellipse(cr, 100, 56, 84, 50);
        shape::fillSoft(cr, rose, 6, 106, 4);
        shape::ellipse(cr, 100, 56, 66, 36);
        shape::fillOutlined(cr, Rgb::hex(0xDFF3FF), gold, 4);
        shape::shine(cr, 80, 44, 30, 10, 0.9);
    }
    // The base: a gold-rimmed round box seen a little from above.
    shape::roundedRect(cr, 14, 112, 172, 46, 22);
    shape::fillSoft(cr, rose.darker(0.1), 112, 158, 4);
    shape::ellipse(cr, 100, 116, 86, 30);
    shape::fillOutlined(cr, gold, gold.darker(0.3), 4);
    if (open) {
        shape::ellipse(cr, 100, 116, 70, 22);
        Gradient::radial(90, 110, 4, 100, 116, 70)
            .stop(0, Rgb::hex(0xFFF0F6))
            .stop(1, Rgb::hex(0xFFC2DA))
            .fill(cr);
        Random random(91);
        for (int i = 0; i < 10; ++i) {
            const double r = random.between(4, 7), y = random.between(104, 128), x = random.between(48, 152);
            shape::star(cr, x, y, r, 1.6, 4);
            palette::white.use(cr);
            cairo_fill(cr);
        }
    } else {
        shape::ellipse(cr, 100, 108, 86, 34);
        shape::fillSoft(cr, rose, 74, 142, 4);
        shape::heart(cr, 100, 106, 34);
        shape::fillOutlined(cr, palette::white, rose.darker(0.25), 2.5);
        shape::shine(cr, 70, 94, 26, 8, 0.7);
    }
    return c;
}

Canvas fruitIcon(grooming::Fruit fruit) {
    // Drawn at the size it has in the panel: an icon given back from the cat grows to scale 1.
    constexpr double kSize = 0.78;
    Canvas c(static_cast<int>(std::lround(130 * kSize)), static_cast<int>(std::lround(120 * kSize)));
    cairo_t* cr = c.cr();
    cairo_scale(cr, kSize, kSize);
    const char32_t glyph = fruit == grooming::Fruit::Orange   ? kTangerine
                           : fruit == grooming::Fruit::Banana ? kBanana
                                                              : kStrawberry;
    const bool left = fruit == grooming::Fruit::StrawberryLeft;
    emoji::draw(cr, glyph, left ? 80 : 50, 48, 84, left ? 12 : -12);
    Canvas piece = grooming::slice(fruit);
    cairo_save(cr);
    cairo_translate(cr, left ? 8 : 56, 50);
    cairo_scale(cr, 0.56, 0.56);
    cairo_set_source_surface(cr, piece.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return c;
}

Canvas clockFace() {
    Canvas c(static_cast<int>(kClockW), static_cast<int>(kClockH));
    cairo_t* cr = c.cr();
    // Drawn on a 220 x 240 grid and scaled to the picture.
    cairo_scale(cr, kClockW / 220, kClockW / 220);
    const double cx = 110, cy = kClockMiddleY * 220 / kClockW;
    const Rgb body = Rgb::hex(0xFF6B8B), bell = palette::yellow;
    for (double side : {-1.0, 1.0}) {
        // Bells and feet of an alarm clock.
        rod(cr, cx + side * 52, cy + 72, cx + side * 72, cy + 94, 10, body.darker(0.1));
        cairo_save(cr);
        cairo_translate(cr, cx + side * 62, cy - 74);
        cairo_rotate(cr, deg(side * 32));
        cairo_arc(cr, 0, 6, 30, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shape::fillSoft(cr, bell, -24, 6, 4);
        cairo_restore(cr);
    }
    rod(cr, cx - 20, cy - 92, cx + 20, cy - 92, 8, body.darker(0.1));
    shape::circle(cr, cx, cy, 90);
    shape::fillSoft(cr, body, cy - 90, cy + 90, 5);
    shape::circle(cr, cx, cy, 72);
    shape::fillOutlined(cr, palette::white, body.darker(0.3), 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    palette::ink.use(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double inner = i % 3 == 0 ? 52 : 58;
        cairo_move_to(cr, cx + std::sin(a) * inner, cy - std::cos(a) * inner);
        cairo_line_to(cr, cx + std::sin(a) * 64, cy - std::cos(a) * 64);
        cairo_set_line_width(cr, i % 3 == 0 ? 6 : 3);
        cairo_stroke(cr);
    }
    shape::shine(cr, cx - 30, cy - 40, 24, 12, 0.6);
    return c;
}

Canvas clockHand() {
    Canvas c(static_cast<int>(kHandW), static_cast<int>(kHandH));
    cairo_t* cr = c.cr();
    const double cx = kHandW / 2, foot = kHandH - kHandFoot;
    cairo_move_to(cr, cx, 3);
    cairo_line_to(cr, cx + 6, foot);
    cairo_line_to(cr, cx - 6, foot);
    cairo_close_path(cr);
    shape::fillOutlined(cr, palette::red, palette::red.darker(0.35), 2.5);
    shape::circle(cr, cx, foot, 8);
    shape::fillOutlined(cr, palette::ink, palette::ink, 1);
    shape::circle(cr, cx, foot, 3);
    palette::white.use(cr);
    cairo_fill(cr);
    return c;
}

}  // namespace assetgen::spa::tools
