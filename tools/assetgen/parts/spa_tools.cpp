// The spa's tool panel "1_ui.csb": ten pages on one strip, one grooming step a page (comb;
// two shampoos; shower; towel; hair dryer; face mask; strawberry, orange and banana slices;
// cotton bud; nail clipper; powder box and puff), each tool over its soft shadow ("yingzi",
// with the tool's tag), the strip's background "bg", the tabs that hide and show the panel, and
// the clock "biao" with its hand "biaozhen" that runs while slices lie on the cat's eyes. Also
// the pictures the finger carries while a tool is dragged ("1hl/4/dh1.png" ...). Tags are
// unique over the whole panel, since a shadow is found again by its tool's tag on every page;
// the locked tools keep the tags the lock table names (84, 231, 233).
#include <string>
#include <vector>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "parts/spa/SpaGrooming.h"
#include "parts/spa/SpaTools.h"

namespace assetgen {
namespace {

using namespace spa;
using grooming::Fruit;

constexpr int kPages = 10;
constexpr double kPageW = 680, kToolY = 98;
// The shadow lies a little below and to the right of its tool.
constexpr double kShadowDx = 5, kShadowDy = -7;
constexpr int kBoxTag = 100, kPuffTag = kBoxTag + 1;  // the puff answers to the box's tag + 1

struct PanelTool {
    int page;
    const char* name;
    const char* picture;
    int tag;
    double x, scale;
    bool shadow = true;
};

const PanelTool kTools[] = {
    {1, "shuzi", "1hl/4/dh1.png", 1, 340, 0.72},
    {2, "xifaye1", "1hl/5/xifaye1.png", 83, 250, 0.82},
    {2, "xifaye2", "1hl/5/xifaye2.png", 84, 430, 0.82},
    {3, "pentou", "1hl/4/dh2.png", 3, 340, 0.64},
    {4, "maojin", "1hl/4/dh4.png", 4, 340, 0.8},
    {5, "chuifengji", "1hl/4/dh3.png", 5, 340, 0.62},
    {6, "mianmo", "1hl/4/mianmo.png", 6, 340, 0.5},
    {7, "left_caomei", "1hl/5/caomei_left.png", 71, 92, 1.0},
    {7, "right_caomei", "1hl/5/caomei_right.png", 72, 190, 1.0},
    {7, "chengzi2", "1hl/5/chengzi.png", 232, 290, 1.0},
    {7, "chengzi", "1hl/5/chengzi.png", 231, 390, 1.0},
    {7, "xiangjiao2", "1hl/5/xiangjiao.png", 234, 490, 1.0},
    {7, "xiangjiao", "1hl/5/xiangjiao.png", 233, 588, 1.0},
    {8, "mianbang", "1hl/4/mianbang1.png", 8, 340, 0.72},
    {9, "zhijiajian", "1hl/4/dh6.png", 9, 340, 0.68},
    {10, "mianmo_off", "1hl/5/hezi_off.png", kBoxTag, 250, 0.8, false},
    {10, "mianmo_on", "1hl/5/hezi_on.png", kBoxTag, 250, 0.8, false},
    {10, "mianmopu", "1hl/4/dh7.png", kPuffTag, 440, 1.0},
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

std::string shadowFile(const std::string& picture) {
    const auto slash = picture.rfind('/'), dot = picture.rfind('.');
    return "1hl/5/yingzi_" + picture.substr(slash + 1, dot - slash - 1) + ".png";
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
    std::vector<Picture> made = pictures();
    for (const Picture& p : made) {
        if (p.inPack) pack.addPicture(p.file, p.canvas);
        pack.addPicture(shadowFile(p.file), tools::shadowOf(p.canvas));
    }

    Layout panel("1_ui.csb");
    panel.sprite("bg", "common/tool_bg.png").at(340, 89.5);
    auto& strip = panel.node("tool").z(1);
    for (int page = 1; page <= kPages; ++page) {
        auto& sheet = strip.node("tool" + std::to_string(page)).at((page - 1) * kPageW, 0);
        for (const PanelTool& t : kTools) {
            if (t.page != page) continue;
            // The puff and its shadow start as nothing: the box must be opened first.
            const bool puff = t.tag == kPuffTag;
            if (t.shadow) {
                auto& shadow = sheet.sprite("yingzi", shadowFile(t.picture))
                                   .at(t.x + kShadowDx, kToolY + kShadowDy)
                                   .scale(puff ? 0 : t.scale)
                                   .tag(t.tag);
                if (puff) shadow.opacity(1);
            }
            auto& tool = sheet.sprite(t.name, t.picture).at(t.x, kToolY).scale(puff ? 0 : t.scale).tag(t.tag);
            if (puff) tool.opacity(1);
            if (std::string(t.name) == "mianmo_on") tool.visible(false);
        }
    }
    // The tabs stand on the panel's top edge (hide) and on the screen's bottom edge (show).
    panel.sprite("toolon", "common/toolon.png").at(612, 35).visible(false).z(2);
    panel.sprite("tooloff", "common/tooloff.png").at(612, 204).z(2);
    clock(panel, pack);
    pack.addLayout(panel);
}

const PartRegistration registration("spa-tools", build);

}  // namespace
}  // namespace assetgen
