// The show's background "5_bj.csb": a party stage. Red velvet curtains tied back at both sides
// under a scalloped valance with a golden fringe, a night-blue backdrop full of twinkling stars
// crossed by two spotlight beams, a garland of coloured pennants, a wooden stage floor with
// footlights along its edge, and a pool of light where the cat stands.
#include <cmath>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "paint/Canvas.h"
#include "paint/Gradient.h"
#include "paint/Shapes.h"
#include "parts/show/ShowGeometry.h"

namespace assetgen {
namespace {

constexpr int kW = 680, kH = 1024;
// Cairo's y (down) of the stage floor's back edge and of its front edge.
constexpr double kFloorTop = 690, kFloorFront = 930;
const Rgb kVelvet = Rgb::hex(0xD7263D), kGold = Rgb::hex(0xFFC93C), kWood = Rgb::hex(0xC98B52);

void backdrop(cairo_t* cr, Random& random) {
    Gradient::radial(kW / 2.0, 420, 40, kW / 2.0, 420, 700)
        .stop(0, Rgb::hex(0x6C4AB6))
        .stop(1, Rgb::hex(0x241B4D))
        .paint(cr);
    for (int i = 0; i < 46; ++i) {
        const double x = random.between(90, kW - 90), y = random.between(150, kFloorTop - 30);
        const double r = random.between(5, 13);
        shape::star(cr, x, y, r, r * 0.45, 5, random.between(0, 72));
        (i % 3 == 0 ? palette::white : kGold).withAlpha(random.between(0.55, 0.95)).use(cr);
        cairo_fill(cr);
    }
}

// A soft beam from a lamp above the stage down to the pool of light at the cat's feet.
void beam(cairo_t* cr, double lampX) {
    const double poolY = kH - show::kCatFeet.y;
    cairo_move_to(cr, lampX - 20, 120);
    cairo_line_to(cr, lampX + 20, 120);
    cairo_line_to(cr, show::kCatFeet.x + 170, poolY);
    cairo_line_to(cr, show::kCatFeet.x - 170, poolY);
    cairo_close_path(cr);
    Gradient::linear(0, 120, 0, poolY)
        .stop(0, Rgb::hex(0xFFF6C2, 0.45))
        .stop(1, Rgb::hex(0xFFF6C2, 0.05))
        .use(cr);
    cairo_fill(cr);
}

void floor(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFloorTop, kW, kH - kFloorTop);
    Gradient::linear(0, kFloorTop, 0, kFloorFront).stop(0, kWood.darker(0.25)).stop(1, kWood).use(cr);
    cairo_fill(cr);
    // Planks running towards the back of the stage.
    kWood.darker(0.4).use(cr);
    cairo_set_line_width(cr, 2);
    for (int i = -8; i <= 8; ++i) {
        cairo_move_to(cr, kW / 2.0 + i * 40, kFloorTop);
        cairo_line_to(cr, kW / 2.0 + i * 95, kFloorFront);
    }
    cairo_stroke(cr);
    // The front edge, and the footlights along it.
    cairo_rectangle(cr, 0, kFloorFront, kW, kH - kFloorFront);
    Gradient::linear(0, kFloorFront, 0, kH).stop(0, Rgb::hex(0x8E2C48)).stop(1, Rgb::hex(0x5A1830)).use(cr);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = 40 + i * 75;
        Gradient::radial(x, kFloorFront, 2, x, kFloorFront, 34)
            .stop(0, Rgb::hex(0xFFF8D0, 0.9))
            .stop(1, Rgb::hex(0xFFF8D0, 0))
            .paint(cr);
        shape::ellipse(cr, x, kFloorFront + 6, 16, 8);
        shape::fillOutlined(cr, kGold, kGold.darker(0.4), 2);
    }
    // The pool of light the cat stands in.
    const double poolY = kH - show::kCatFeet.y;
    cairo_save(cr);
    cairo_translate(cr, show::kCatFeet.x, poolY);
    cairo_scale(cr, 1, 0.24);
    Gradient::radial(0, 0, 10, 0, 0, 230)
        .stop(0, Rgb::hex(0xFFF6C2, 0.8))
        .stop(1, Rgb::hex(0xFFF6C2, 0))
        .paint(cr);
    cairo_restore(cr);
}

void garland(cairo_t* cr, double y, double sag, double phase) {
    const Rgb colours[] = {palette::yellow, palette::green,  palette::blue,
                           palette::pink,   palette::orange, palette::purple};
    auto at = [&](double x) { return y + sag * std::sin(M_PI * x / kW); };
    cairo_move_to(cr, 0, at(0));
    for (double x = 0; x <= kW; x += 10) cairo_line_to(cr, x, at(x));
    palette::white.withAlpha(0.8).use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    int i = 0;
    for (double x = 30 + phase; x < kW - 20; x += 48, ++i) {
        const double top = at(x);
        cairo_move_to(cr, x - 18, top);
        cairo_line_to(cr, x + 18, top);
        cairo_line_to(cr, x, top + 42);
        cairo_close_path(cr);
        shape::fillOutlined(cr, colours[i % 6], colours[i % 6].darker(0.3), 2);
    }
}

// One curtain: velvet folds from the top, drawn in towards its tie at `tieY`.
void curtain(cairo_t* cr, bool left) {
    const double outer = left ? 0 : kW, inner = left ? 150 : kW - 150, waist = left ? 70 : kW - 70;
    const double tieY = 560;
    cairo_move_to(cr, outer, 0);
    cairo_line_to(cr, inner, 0);
    cairo_curve_to(cr, inner, 250, waist, tieY - 60, waist, tieY);
    cairo_curve_to(cr, waist, tieY + 120, inner - (left ? 30 : -30), kFloorFront - 60,
                   inner - (left ? 20 : -20), kFloorFront);
    cairo_line_to(cr, outer, kFloorFront);
    cairo_close_path(cr);
    Gradient g = Gradient::linear(outer, 0, inner, 0);
    for (int i = 0; i <= 6; ++i) g.stop(i / 6.0, i % 2 ? kVelvet.darker(0.35) : kVelvet);
    g.use(cr);
    cairo_fill_preserve(cr);
    kVelvet.darker(0.5).use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The golden rope and its tassel.
    shape::ellipse(cr, waist, tieY, 34, 12);
    shape::fillOutlined(cr, kGold, kGold.darker(0.4), 2);
    shape::circle(cr, waist, tieY + 30, 12);
    shape::fillOutlined(cr, kGold, kGold.darker(0.4), 2);
}

void valance(cairo_t* cr) {
    const double depth = 96;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kW, 0);
    cairo_line_to(cr, kW, depth);
    for (int i = 8; i > 0; --i) {
        const double x0 = kW * i / 8.0, x1 = kW * (i - 1) / 8.0;
        cairo_curve_to(cr, x0, depth + 40, x1, depth + 40, x1, depth);
    }
    cairo_close_path(cr);
    Gradient::linear(0, 0, 0, depth + 40).stop(0, kVelvet.darker(0.3)).stop(1, kVelvet).use(cr);
    cairo_fill(cr);
    // The fringe along the scallops.
    kGold.use(cr);
    cairo_set_line_width(cr, 3);
    for (double x = 4; x < kW; x += 9) {
        const double t = std::fmod(x, kW / 8.0) / (kW / 8.0);
        const double y = depth + 30 * std::sin(M_PI * t);
        cairo_move_to(cr, x, y - 4);
        cairo_line_to(cr, x, y + 10);
    }
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        shape::star(cr, kW * (i + 0.5) / 8.0, depth * 0.5, 16, 7, 5);
        shape::fillOutlined(cr, kGold, kGold.darker(0.4), 2);
    }
}

Canvas stage() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    Random random(5005);
    backdrop(cr, random);
    beam(cr, 140);
    beam(cr, kW - 140);
    floor(cr);
    garland(cr, 150, 60, 0);
    garland(cr, 230, 45, 24);
    curtain(cr, true);
    curtain(cr, false);
    valance(cr);
    return c;
}

void build(Pack& pack) {
    pack.addPicture("5/wutai.png", stage());
    Layout background("5_bj.csb");
    background.sprite("wutai", "5/wutai.png").at(kW / 2.0, kH / 2.0);
    pack.addLayout(background);
}

const PartRegistration registration("show/stage", build);

}  // namespace
}  // namespace assetgen
