// The spa's tool panel "1_ui.csb": ten pages on one strip, one grooming step a page, each tool
// of the spa's catalogue over its soft shadow, the strip's background, the tabs that hide and
// show the panel, and the clock "biao" with its hand "biaozhen" that runs while slices lie on
// the cat's eyes. Also the pictures the finger carries while a tool is dragged.
#include <string>
#include <vector>

#include "catalogue/SpaCatalogue.h"
#include "layout/Layout.h"
#include "layout/ToolPanel.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "parts/spa/SpaGroomingArt.h"
#include "parts/spa/SpaToolArt.h"

namespace assetgen {
namespace {

using namespace spa;
using grooming::Fruit;
namespace catalogue = velk::catalogue::spa;

constexpr const char* kShadows = "1hl/5";

// Where each tool stands on its page. The puff starts as nothing: the box must be opened first.
const panel::Slot kSlots[] = {
    {.tool = "shuzi", .scale = 0.72},
    {.tool = "xifaye1", .x = 250, .scale = 0.82},
    {.tool = "xifaye2", .x = 430, .scale = 0.82},
    {.tool = "pentou", .scale = 0.64},
    {.tool = "maojin", .scale = 0.8},
    {.tool = "chuifengji", .scale = 0.62},
    {.tool = "mianmo", .scale = 0.5},
    {.tool = "left_caomei", .x = 92},
    {.tool = "right_caomei", .x = 190},
    {.tool = "chengzi2", .x = 290},
    {.tool = "chengzi", .x = 390},
    {.tool = "xiangjiao2", .x = 490},
    {.tool = "xiangjiao", .x = 588},
    {.tool = "mianbang", .scale = 0.72},
    {.tool = "zhijiajian", .scale = 0.68},
    {.tool = "mianmo_off", .x = 250, .scale = 0.8, .shadow = false},
    {.tool = "mianmo_on", .x = 250, .scale = 0.8, .shadow = false, .hidden = true},
    {.tool = "mianmopu", .x = 440, .growsIn = true},
};

// Every picture the panel and the dragged tools use, made once so its shadow can follow it.
struct Picture {
    std::string file;
    Canvas canvas;
    bool inPack;  // false: another part of the spa writes it (the mask is also laid on the face)
};

std::vector<Picture> pictures() {
    std::vector<Picture> out;
    auto add = [&](std::string file, Canvas canvas, bool inPack = true) {
        out.push_back({std::move(file), std::move(canvas), inPack});
    };
    add("1hl/4/dh1.png", tools::comb());
    add("1hl/4/dh2.png", tools::showerHead());
    add("1hl/4/dh3.png", tools::hairDryer());
    add("1hl/4/dh4.png", tools::towel());
    add("1hl/4/dh5.png", tools::nailClipper(true));
    add("1hl/4/dh6.png", tools::nailClipper(false));
    add("1hl/4/dh7.png", tools::powderPuff());
    add("1hl/4/shou.png", tools::soapyHand());
    add("1hl/4/mianbang1.png", tools::cottonBud());
    add("1hl/4/mianmo.png", grooming::faceMask(), false);
    add("1hl/5/xifaye1.png", tools::shampoo(palette::pink, true));
    add("1hl/5/xifaye2.png", tools::shampoo(palette::blue, false));
    add("1hl/5/caomei_left.png", tools::fruitIcon(Fruit::StrawberryLeft));
    add("1hl/5/caomei_right.png", tools::fruitIcon(Fruit::StrawberryRight));
    add("1hl/5/chengzi.png", tools::fruitIcon(Fruit::Orange));
    add("1hl/5/xiangjiao.png", tools::fruitIcon(Fruit::Banana));
    add("1hl/5/hezi_off.png", tools::powderBox(false));
    add("1hl/5/hezi_on.png", tools::powderBox(true));
    return out;
}

void clock(Layout& panel, Pack& pack) {
    pack.addPicture("1hl/5/biao.png", tools::clockFace());
    pack.addPicture("1hl/5/biaozhen.png", tools::clockHand());
    // Beside the cat's head, clear of the navigation buttons; it grows in when both slices lie.
    auto& face = panel.sprite("biao", "1hl/5/biao.png").at(592, 640).scale(0).visible(false).z(2);
    face.sprite("biaozhen", "1hl/5/biaozhen.png")
        .at(tools::kClockW / 2, tools::kClockH - tools::kClockMiddleY)
        .anchor(0.5, tools::kHandFoot / tools::kHandH);
}

void build(Pack& pack) {
    for (const Picture& p : pictures()) {
        if (p.inPack) pack.addPicture(p.file, p.canvas);
        panel::addShadow(pack, kShadows, p.file, p.canvas);
    }

    Layout layout("1_ui.csb");
    panel::addBackground(layout);
    panel::addPages(layout, {.pages = catalogue::kPages, .toolY = 98, .shadowFolder = kShadows},
                    catalogue::kTools, kSlots);
    panel::addTabs(layout, 612);
    clock(layout, pack);
    pack.addLayout(layout);
}

const PartRegistration registration("spa-tools", build);

}  // namespace
}  // namespace assetgen
