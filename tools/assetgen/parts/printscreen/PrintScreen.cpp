// The save button's overlay: a dimming backdrop and the layout "printscreen/printscreen.csb" — a
// cat-eared photo frame whose window "core" the picture of the scene fills (the code puts the
// picture in "png", centred on the window), a close button at the frame's corner and, below it,
// "photo" (keep the picture) and "email" (send it). The window has the design's shape, so the
// stretched layout shows the whole screen undistorted at any window size.
#include <cmath>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Gradient.h"
#include "paint/Icons.h"
#include "paint/Pictograms.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr int kW = 680, kH = 1024;

// The frame's window: 0.68 of the design size, centred at (kCentreX, kCentreY).
constexpr double kCoreW = kW * 0.68, kCoreH = kH * 0.68;
constexpr double kCentreX = 340, kCentreY = 575;
constexpr double kBorder = 26;
// The frame overlaps the picture by this much, so no seam shows at its edge.
constexpr double kLip = 4;
// The frame picture is centred on the window (room for the ears above, and as much below).
constexpr int kFrameW = 580, kFrameH = 900;

const Rgb kFrameColour = Rgb::hex(0xFFA8C8);

Canvas backdrop() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    Gradient::radial(kW / 2.0, kH * 0.55, 80, kW / 2.0, kH * 0.55, kH * 0.7)
        .stop(0, palette::ink.withAlpha(0.62))
        .stop(1, palette::ink.withAlpha(0.8))
        .paint(cr);
    return c;
}

// Seen only where the picture cannot be drawn: a cream card with a faint camera.
Canvas mat() {
    Canvas c(static_cast<int>(std::ceil(kCoreW)), static_cast<int>(std::ceil(kCoreH)));
    cairo_t* cr = c.cr();
    palette::cream.use(cr);
    cairo_paint(cr);
    cairo_push_group(cr);
    pictogram::camera(cr, c.width() / 2.0, c.height() / 2.0, 180);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.25);
    return c;
}

void ear(cairo_t* cr, double baseX, double baseY, double lean) {
    const double w = 110, h = 72;
    cairo_move_to(cr, baseX - w / 2, baseY);
    cairo_curve_to(cr, baseX - w / 2 + lean * 10, baseY - h * 0.6, baseX + lean * 24, baseY - h,
                   baseX + lean * 28, baseY - h);
    cairo_curve_to(cr, baseX + w / 2 - lean * 4, baseY - h * 0.6, baseX + w / 2, baseY - h * 0.2,
                   baseX + w / 2, baseY);
    cairo_close_path(cr);
    shape::fillSoft(cr, kFrameColour, baseY - h, baseY, 5);
    cairo_move_to(cr, baseX - w * 0.28, baseY);
    cairo_line_to(cr, baseX + lean * 22, baseY - h * 0.72);
    cairo_line_to(cr, baseX + w * 0.28, baseY);
    cairo_close_path(cr);
    Rgb::hex(0xFF7FAF).use(cr);
    cairo_fill(cr);
}

// A rounded pink frame with cat ears, hearts and paw-like dots, and a hole where the picture shows.
Canvas frame() {
    Canvas c(kFrameW, kFrameH);
    cairo_t* cr = c.cr();
    const double cx = kFrameW / 2.0, cy = kFrameH / 2.0;
    const double holeW = kCoreW - 2 * kLip, holeH = kCoreH - 2 * kLip;
    const double outerW = kCoreW + 2 * kBorder, outerH = kCoreH + 2 * kBorder;
    const double left = cx - outerW / 2, top = cy - outerH / 2;

    ear(cr, cx - 140, top + 12, -1);
    ear(cr, cx + 140, top + 12, 1);

    auto outline = [&] { shape::roundedRect(cr, left, top, outerW, outerH, 34); };
    shape::softShadow(cr, outline, 0, 8, 10, 0.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    outline();
    shape::roundedRect(cr, cx - holeW / 2, cy - holeH / 2, holeW, holeH, 10);
    shape::fillSoft(cr, kFrameColour, top, top + outerH, 6);
    // A white inner rim around the picture, like the edge of a printed photo.
    shape::roundedRect(cr, cx - holeW / 2 - 3, cy - holeH / 2 - 3, holeW + 6, holeH + 6, 12);
    palette::white.use(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    struct Heart {
        double x, y, size;
        Rgb colour;
    };
    const Heart hearts[] = {
        {left + kBorder / 2 + 2, top + kBorder / 2 + 2, 34, palette::red},
        {left + outerW - kBorder / 2 - 2, top + outerH - kBorder / 2 - 2, 34, palette::red},
        {left + kBorder / 2 + 2, top + outerH - kBorder / 2 - 2, 30, palette::purple},
    };
    for (const Heart& h : hearts) {
        shape::heart(cr, h.x, h.y, h.size);
        shape::fillOutlined(cr, h.colour, palette::white, 3);
    }
    for (int i = 1; i <= 5; ++i) {
        const double y = top + outerH * i / 6.0;
        for (double x : {left + kBorder / 2, left + outerW - kBorder / 2}) {
            shape::circle(cr, x, y, 5);
            palette::white.withAlpha(0.8).use(cr);
            cairo_fill(cr);
        }
    }
    return c;
}

Canvas photoButton() {
    return button::face(140, palette::green, [](cairo_t* cr, double cx, double cy, double size) {
        pictogram::framedPicture(cr, cx, cy - size * 0.06, size * 0.9);
        // A down arrow into the picture: "keep it".
        shape::circle(cr, cx + size * 0.42, cy + size * 0.38, size * 0.26);
        shape::fillOutlined(cr, palette::orange, palette::white, size * 0.05);
        icon::arrow(cr, cx + size * 0.42, cy + size * 0.38, size * 0.3, icon::Direction::Down);
    });
}

void build(Pack& pack) {
    pack.addPicture("printscreen/printscreen_alpha_bg.png", backdrop());
    pack.addPicture("printscreen/core.png", mat());
    pack.addPicture("printscreen/frame.png", frame());
    pack.addPicture("printscreen/close.png",
                    button::face(110, palette::red, [](cairo_t* cr, double cx, double cy, double size) {
                        icon::cross(cr, cx, cy, size);
                    }));
    pack.addPicture("printscreen/email.png", button::face(140, palette::blue, pictogram::letter));
    pack.addPicture("printscreen/photo.png", photoButton());

    Layout layout("printscreen/printscreen.csb");
    layout.sprite("core", "printscreen/core.png").at(kCentreX, kCentreY).size(kCoreW, kCoreH);
    layout.node("png").at(kCentreX, kCentreY);
    layout.sprite("frame", "printscreen/frame.png").at(kCentreX, kCentreY);
    layout.sprite("close", "printscreen/close.png").at(594, kCentreY + kCoreH / 2 + kBorder - 16);
    layout.sprite("photo", "printscreen/photo.png").at(230, 108);
    layout.sprite("email", "printscreen/email.png").at(450, 108);
    pack.addLayout(layout);
}

const PartRegistration registration("printscreen", build);

}  // namespace
}  // namespace assetgen
