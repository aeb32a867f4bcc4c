// The dress-up scene's background "4_bj.csb": a dressing room with striped wallpaper, a
// bunting of little flags, a wooden floor and a round rug where the cat stands. Drawn for the
// design size; it is fitted to cover the window, so the floor is deep enough for any window.
#include <cmath>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "paint/Gradient.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr int kW = 680, kH = 1024;
constexpr double kFloorY = 700;  // picture y of the wall's foot

Canvas room() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kW, kFloorY);
    Gradient::linear(0, 0, 0, kFloorY).stop(0, Rgb::hex(0xF3E1FF)).stop(1, Rgb::hex(0xFFE3EE)).fill(cr);
    for (int x = 0; x < kW; x += 68) {
        cairo_rectangle(cr, x, 0, 30, kFloorY);
        palette::white.withAlpha(0.35).use(cr);
        cairo_fill(cr);
    }
    // Bunting across the top.
    const Rgb flags[] = {palette::pink, palette::yellow, palette::teal, palette::purple, palette::orange};
    for (int i = 0; i < 12; ++i) {
        const double x = 20 + i * 58, y = 90 + 26 * std::sin(i * 0.55);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 50, y + 4);
        cairo_line_to(cr, x + 25, y + 56);
        cairo_close_path(cr);
        shape::fillOutlined(cr, flags[i % 5], flags[i % 5].darker(0.25), 3);
    }
    // Floor boards and the rug.
    cairo_rectangle(cr, 0, kFloorY, kW, kH - kFloorY);
    Gradient::linear(0, kFloorY, 0, kH).stop(0, Rgb::hex(0xE8B98A)).stop(1, Rgb::hex(0xC98F5E)).fill(cr);
    cairo_set_line_width(cr, 3);
    Rgb::hex(0xB67F52).use(cr);
    for (double y = kFloorY + 40; y < kH; y += 56) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, kFloorY - 14, kW, 18);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0xE0C8D8), 2);
    shape::ellipse(cr, 270, 780, 290, 92);
    shape::fillOutlined(cr, Rgb::hex(0xFFB3D6), Rgb::hex(0xF28AB8), 8);
    shape::ellipse(cr, 270, 780, 240, 66);
    shape::fillOutlined(cr, Rgb::hex(0xFFD1E6), Rgb::hex(0xFFFFFF), 4);
    return c;
}

void build(Pack& pack) {
    pack.addPicture("4/bj.png", room());
    Layout layout("4_bj.csb");
    layout.sprite("bg", "4/bj.png").at(kW / 2.0, kH / 2.0);
    pack.addLayout(layout);
}

const PartRegistration registration("dress-room", build);

}  // namespace
}  // namespace assetgen
