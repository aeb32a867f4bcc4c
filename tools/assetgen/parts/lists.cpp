// The item list panel "frame_list.csb" that the makeup and dress-up activities fill with their
// colours and clothes: a tall rounded panel at the right edge ("bg", whose width is how far the
// panel slides away) and the scrolling area over it ("quyu", whose size is the table's size).
// The panel's top stays below the green next button at the top right, which stands 180 big-scale
// points below the window's top, in every window of the design's shape (3:4) or taller: the first
// item is never under the button. The area keeps room for five and a half of the tallest cells
// (dress-up's, 123 points).
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr int kPanelW = 160, kPanelH = 720, kPanelBottom = 20;

Canvas panel() {
    Canvas c(kPanelW, kPanelH);
    cairo_t* cr = c.cr();
    shape::softShadow(
        cr, [&] { shape::roundedRect(cr, 14, 10, kPanelW - 14, kPanelH - 20, 36); }, -4, 4, 8);
    shape::roundedRect(cr, 10, 6, kPanelW - 6, kPanelH - 12, 38);
    shape::fillOutlined(cr, palette::white.withAlpha(0.92), palette::pink, 6);
    shape::roundedRect(cr, 22, 18, kPanelW - 30, kPanelH - 36, 28);
    shape::fillOutlined(cr, Rgb::hex(0xFFF0F6), Rgb::hex(0xFFD1E4), 3);
    return c;
}

void build(Pack& pack) {
    pack.addPicture("common/list_bg.png", panel());
    Layout list("frame_list.csb");
    list.sprite("bg", "common/list_bg.png").at(680 - kPanelW / 2.0, kPanelBottom + kPanelH / 2.0);
    list.node("quyu").at(680 - kPanelW + 22, kPanelBottom + 20).size(kPanelW - 34, kPanelH - 40).z(1);
    pack.addLayout(list);
}

const PartRegistration registration("lists", build);

}  // namespace
}  // namespace assetgen
