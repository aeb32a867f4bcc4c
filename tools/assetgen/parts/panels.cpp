// Pictures shared by the activities' tool panels, so every panel looks alike: the strip behind
// the tools (680 x 179: shown, a centre-anchored strip sits at y = 89.5 with its bottom edge on
// the screen's), the tabs that hide and show the panel, and the round tick button.
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Icons.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr int kStripW = 680, kStripH = 179;

Canvas strip() {
    Canvas c(kStripW, kStripH);
    cairo_t* cr = c.cr();
    shape::softShadow(
        cr, [&] { shape::roundedRect(cr, 6, 14, kStripW - 12, kStripH, 40); }, 0, -4, 8);
    shape::roundedRect(cr, 4, 10, kStripW - 8, kStripH + 30, 42);
    shape::fillOutlined(cr, palette::white.withAlpha(0.93), palette::pink, 6);
    shape::roundedRect(cr, 18, 24, kStripW - 36, kStripH + 30, 32);
    shape::fillOutlined(cr, Rgb::hex(0xFFF0F6), Rgb::hex(0xFFD1E4), 3);
    return c;
}

// A tab standing on the panel's top edge, its arrow saying which way the panel goes.
Canvas tab(icon::Direction direction) {
    Canvas c(120, 70);
    cairo_t* cr = c.cr();
    shape::roundedRect(cr, 6, 6, 108, 90, 28);
    shape::fillSoft(cr, palette::pink, 6, 70, 5);
    icon::arrow(cr, 60, 38, 44, direction);
    return c;
}

void build(Pack& pack) {
    pack.addPicture("common/tool_bg.png", strip());
    pack.addPicture("common/toolon.png", tab(icon::Direction::Up));
    pack.addPicture("common/tooloff.png", tab(icon::Direction::Down));
    pack.addPicture("common/duihao.png",
                    button::face(110, palette::green, [](cairo_t* cr, double cx, double cy, double s) {
                        icon::tick(cr, cx, cy, s);
                    }));
}

const PartRegistration registration("panels", build);

}  // namespace
}  // namespace assetgen
