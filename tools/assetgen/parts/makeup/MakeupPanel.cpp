// The makeup panel "3_UI.csb": six pages on one strip — the eye-colour box (shut, and open with
// its own shadow "yanjinghe_kai_yingzi") with the eyeliner box and pen; the eyeshadow palette
// (shut and open) with its sponge brush; the three mascara jars each with its wand; the
// thirteen lipsticks, each in front of its box. Every tool of the makeup catalogue stands on its
// page over its shadow, and every brush wears a "flag", the tip of the item chosen for it. Also
// the pictures the panel, the carried copies and the list use: the tools, the tips of every
// item and the list icons.
#include <string>
#include <vector>

#include "catalogue/MakeupCatalogue.h"
#include "layout/Layout.h"
#include "layout/ToolPanel.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "parts/makeup/MakeupColours.h"
#include "parts/makeup/MakeupFaceArt.h"
#include "parts/makeup/MakeupToolArt.h"

namespace assetgen {
namespace {

using namespace makeup;
namespace items = velk::catalogue::makeup;

constexpr const char* kShadows = "3/1";
constexpr double kToolY = 98;

std::string numbered(std::string_view stem, int n) {
    return velk::catalogue::numbered(stem, n);
}

std::string lipstickName(int n) {
    return std::string(items::kLipstickPrefix) + std::to_string(n);
}

bool onLipstickPage(const velk::catalogue::Tool& tool) {
    return tool.name == items::kFirstLipstickBox || tool.name.starts_with(items::kLipstickBoxPrefix) ||
           tool.name.starts_with(items::kLipstickPrefix);
}

// Where each tool stands on its page. The tools of the pages with lists stand left of x = 530,
// clear of the list when it is slid in over the panel's right end. A lipstick stands in front of its box, a
// little to the right; the catalogue lists each box before its lipstick, page by page.
// A pair's box (110 x 90 at 0.95) reaches 66 points left of the pair's place, its lipstick (48
// wide at 0.8) 41 points right; the panel's frame leaves 24 points clear on either side.
constexpr double kFirstPairX = 24 + 66, kLastPairX = 680 - 24 - 41;

std::vector<panel::Slot> slots() {
    std::vector<panel::Slot> out = {
        {.tool = "yanjinghe_guan", .x = 120, .scale = 0.9},
        {.tool = "yanjinghe_kai", .x = 120, .scale = 0.9, .shadow = false, .hidden = true},
        {.tool = "yanxianhe", .x = 320, .scale = 0.95},
        {.tool = "yanxianbi", .x = 490, .scale = 0.66},
        {.tool = "yanyinghe_guan", .x = 230, .scale = 0.9},
        {.tool = "yanyinghe_kai", .x = 230, .scale = 0.9, .shadow = false, .hidden = true},
        {.tool = "yanyingbi", .x = 450, .scale = 0.95},
        {.tool = "jiemaoshuahe1", .x = 50, .scale = 0.92},
        {.tool = "jiemaoshua1", .x = 135, .scale = 0.72},
        {.tool = "jiemaoshuahe2", .x = 225, .scale = 0.92},
        {.tool = "jiemaoshua2", .x = 310, .scale = 0.72},
        {.tool = "jiemaoshuahe3", .x = 400, .scale = 0.92},
        {.tool = "jiemaoshua3", .x = 485, .scale = 0.72},
    };
    int page = 0, pairs = 0, onPage = 0;
    for (const auto& tool : items::kTools) {
        if (!onLipstickPage(tool)) continue;
        if (tool.page != page) {
            page = tool.page;
            pairs = onPage = 0;
            for (const auto& other : items::kTools)
                if (other.page == page && onLipstickPage(other)) ++pairs;
            pairs /= 2;
        }
        const bool box = !tool.name.starts_with(items::kLipstickPrefix);
        // The pairs spread evenly between the first and the last place, so that the outer
        // box and lipstick keep clear of the panel's frame however many pairs share a page.
        const double x = pairs > 1 ? kFirstPairX + (kLastPairX - kFirstPairX) * onPage / (pairs - 1) : 340;
        if (box)
            out.push_back({.tool = tool.name, .x = x - 14, .scale = 0.95});
        else
            out.push_back({.tool = tool.name, .x = x + 22, .scale = 0.8});
        if (!box) ++onPage;
    }
    return out;
}

struct Picture {
    std::string file;
    Canvas canvas;
};

std::vector<Picture> toolPictures() {
    std::vector<Picture> out;
    auto add = [&](std::string_view file, Canvas canvas) {
        out.push_back({std::string(file), std::move(canvas)});
    };
    add("3/1/yanjinghe_guan.png", tools::eyeColourBox(false));
    add("3/1/yanjinghe_kai.png", tools::eyeColourBox(true));
    add("3/1/yanxianhe.png", tools::eyelinerBox());
    add(items::kEyelinerCopy, tools::eyelinerPen());
    add("3/1/yanyinghe_guan.png", tools::eyeshadowPalette(false));
    add("3/1/yanyinghe_kai.png", tools::eyeshadowPalette(true));
    add(items::kEyeshadowCopy, tools::eyeshadowBrush());
    add(items::kLash1Copy, tools::lashWand(1));
    add(items::kLash2Copy, tools::lashWand(2));
    add(items::kLash3Copy, tools::lashWand(3));
    for (int kind = 1; kind <= 3; ++kind) add(numbered("3/1/jiemaoshuahe", kind), tools::mascaraJar(kind));
    for (int n = 1; n <= items::kLipsticks; ++n) {
        add(numbered("3/1/kouhonghe", n), tools::lipstickBox(kLipstickColours[n - 1]));
        add(std::string(items::kLipstickFolder) + lipstickName(n) + ".png",
            tools::lipstick(kLipstickColours[n - 1]));
    }
    return out;
}

void addTipsAndIcons(Pack& pack) {
    for (int i = items::kEyeliner.first; i <= items::kEyeliner.last; ++i) {
        const bool none = i == 1;
        pack.addPicture(numbered(items::kBrushes[0].tip, i), art::eyelinerTip(kEyelinerColours[i - 1], none));
        pack.addPicture(numbered(items::kEyeliner.iconPicture, i),
                        art::eyelinerIcon(kEyelinerColours[i - 1], none));
    }
    for (int i = items::kEyeshadow.first; i <= items::kEyeshadow.last; ++i) {
        pack.addPicture(numbered(items::kBrushes[1].tip, i), art::eyeshadowTip(kEyeshadowColours[i - 1]));
        pack.addPicture(numbered(items::kEyeshadow.iconPicture, i),
                        art::eyeshadowIcon(kEyeshadowColours[i - 1]));
    }
    for (int i = items::kPupils.first; i <= items::kPupils.last; ++i)
        pack.addPicture(numbered(items::kPupils.iconPicture, i), art::pupilIcon(kPupilColours[i - 1]));
    for (int kind = 1; kind <= 3; ++kind)
        for (int shape = 1; shape <= kLashShapes; ++shape)
            pack.addPicture(numbered(items::kBrushes[1 + kind].tip, shape), art::lashTip(kind, shape));
    for (int shape = 1; shape <= kLashShapes; ++shape)
        pack.addPicture(numbered(items::kLashes1.iconPicture, shape), art::lashIcon(shape));
}

// The page of a catalogue tool.
int pageOf(std::string_view tool) {
    for (const auto& entry : items::kTools)
        if (entry.name == tool) return entry.page;
    return 0;
}

void build(Pack& pack) {
    for (const Picture& p : toolPictures()) {
        pack.addPicture(p.file, p.canvas);
        panel::addShadow(pack, kShadows, p.file, p.canvas);
    }
    addTipsAndIcons(pack);

    Layout layout("3_UI.csb");
    panel::addBackground(layout);
    const auto slotTable = slots();
    auto& pages = panel::addPages(layout, {.pages = items::kPages, .toolY = kToolY, .shadowFolder = kShadows},
                                  items::kTools, slotTable);
    panel::addTabs(layout, 612);
    // The open eye-colour box's own shadow, below every tool of its page.
    for (const auto& slot : slotTable)
        if (slot.tool == "yanjinghe_kai")
            pages.child("tool1")
                .sprite("yanjinghe_kai_yingzi", panel::shadowFile(kShadows, "3/1/yanjinghe_kai.png"))
                .at(slot.x + 6, kToolY - 6)
                .scale(slot.scale)
                .visible(false)
                .z(-1);
    // Every brush shows the tip of its item, where the carried copy wears it.
    for (const auto& brush : items::kBrushes) {
        auto& tool = pages.child("tool" + std::to_string(pageOf(brush.tool))).child(std::string(brush.tool));
        tool.sprite("flag", numbered(brush.tip, 1))
            .at(brush.tipAt.x, brush.tipAt.y)
            .z(brush.tipBehind ? -1 : 0);
    }
    pack.addLayout(layout);
}

const PartRegistration registration("makeup/panel", build);

}  // namespace
}  // namespace assetgen
