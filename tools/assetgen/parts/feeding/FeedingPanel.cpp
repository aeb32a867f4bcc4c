// The feeding scene's tool panel "2_UI.csb": seven pages on one strip — the bowl and food
// pickers' buttons, the broom, the water bottle, the cloth, the kiss with its hint hand, the
// ball and the fish — each tool over its soft shadow ("yingzi", with the tool's tag) where the
// shadow comes back after use; the two pickers ("wan1": three bowls, "food1": three bags of
// food) waiting below the screen; the tick that closes them; the node the fish game dims the
// screen on; and the three columns of fish (with a fish bone and a tapping hand each) that
// fall while it runs. Also the pictures the finger carries. Names and tags, and the pictures
// the pickers show, are the feeding catalogue's, which the game reads too: the lock table's
// bowls 12 and 14 and foods 2 and 3 are locked, bowl 13 and food 1 free.
#include <array>
#include <string>
#include <vector>

#include "catalogue/FeedingCatalogue.h"
#include "layout/Layout.h"
#include "layout/ToolPanel.h"
#include "pack/Pack.h"
#include "pack/PackError.h"
#include "pack/PackPart.h"
#include "parts/feeding/FeedingArt.h"
#include "parts/feeding/FeedingGeometry.h"

namespace assetgen {
namespace {

using namespace feeding;

constexpr int kPages = 7;
constexpr double kShadowDx = 5, kShadowDy = -7;
constexpr double kPickerX[] = {150, 320, 490};
constexpr double kHandTip = 51;  // the hint hand's fingertip above its middle

namespace catalogue = velk::catalogue::feeding;

// The catalogue's record of a tool: its name and tag are what the game reads.
const velk::catalogue::Tool& listed(std::string_view name) {
    for (const auto& tool : catalogue::kTools)
        if (tool.name == name) return tool;
    throw PackError("the feeding panel places \"" + std::string(name) +
                    "\", which its catalogue does not hold");
}

// Where a page's tool stands; the catalogue leaves the broom's and the cloth's pages to the
// layout, which gives them the pages after the food's and the water's.
struct PanelTool {
    int page;
    const char* name;
    const char* picture;
    double x, scale;
    bool shadow;
};

// The kiss and the ball are used up in the room and come back by themselves, so they have no
// shadow to lose on the way.
const PanelTool kTools[] = {
    {1, "wan", "2HD/1/wan.png", 230, 1.0, true},      {1, "food", "2HD/1/food.png", 450, 1.0, true},
    {2, "tuoba", "2HD/1/dh2.png", 340, 0.72, true},   {3, "shuiping", "2HD/1/shuiping.png", 340, 1.0, true},
    {4, "mabu", "2HD/2/bu.png", 340, 1.0, true},      {5, "mouth", "2HD/1/dh1.png", 260, 1.0, false},
    {6, "xiaoqiu", "2HD/1/dh4.png", 340, 1.0, false}, {7, "fish", "2HD/1/fish.png", 340, 1.0, true},
};

struct Picture {
    std::string file;
    Canvas canvas;
    bool inPack;  // false: the scene's part writes it (the ball lies in the room too)
};

std::vector<Picture> pictures() {
    std::vector<Picture> out;
    auto add = [&](std::string file, Canvas canvas, bool inPack = true) {
        out.push_back({std::move(file), std::move(canvas), inPack});
    };
    add("2HD/1/wan.png", feeding::art::bowlsButton());
    add("2HD/1/food.png", feeding::art::bagsButton());
    add("2HD/1/dh2.png", feeding::art::broom());
    add("2HD/1/shuiping.png", feeding::art::bottleUpright());
    add("2HD/2/bu.png", feeding::art::cloth());
    add("2HD/1/dh1.png", feeding::art::kiss());
    add("2HD/1/dh4.png", feeding::art::ball(), false);
    add("2HD/1/fish.png", feeding::art::fishTool());
    return out;
}

std::string shadowFile(const std::string& picture) {
    const auto slash = picture.rfind('/'), dot = picture.rfind('.');
    return "2HD/5/yingzi_" + picture.substr(slash + 1, dot - slash - 1) + ".png";
}

void pages(Layout& panel) {
    auto& strip = panel.node("tool").z(1);
    for (int page = 1; page <= kPages; ++page) {
        auto& sheet = strip.node("tool" + std::to_string(page)).at((page - 1) * kPageW, 0);
        for (const PanelTool& t : kTools) {
            if (t.page != page) continue;
            const auto& entry = listed(t.name);
            if (entry.page != 0 && entry.page != t.page)
                throw PackError("the feeding panel puts \"" + std::string(t.name) + "\" on page " +
                                std::to_string(t.page) + ", its catalogue on page " +
                                std::to_string(entry.page));
            if (t.shadow)
                sheet.sprite("yingzi", shadowFile(t.picture))
                    .at(t.x + kShadowDx, kToolY + kShadowDy)
                    .scale(t.scale)
                    .tag(entry.tag);
            sheet.sprite(std::string(entry.name), t.picture).at(t.x, kToolY).scale(t.scale).tag(entry.tag);
        }
    }
    // The hand that shows how the kiss is carried up to the cat's mouth.
    // It lies beside the lips, so a press on the lips never takes the hand instead.
    strip.child("tool5").sprite("tishi", "common/tishi1_gongju.png").at(390, kToolY - 58).z(1);
}

// The pickers show each bowl and food as the finger carries it.
void pickers(Layout& panel) {
    struct Picker {
        const char* group;
        std::array<const char*, 3> items;
        double scale;
    };
    for (const Picker& picker :
         {Picker{"wan1", {"wan1", "wan2", "wan3"}, 1.0}, Picker{"food1", {"food1", "food2", "food3"}, 0.8}}) {
        auto& group = panel.node(picker.group).z(2);
        for (size_t i = 0; i < picker.items.size(); ++i) {
            const auto& item = listed(picker.items[i]);
            group.sprite(std::string(item.name), std::string(item.copyPicture))
                .at(kPickerX[i], kToolY)
                .scale(picker.scale)
                .tag(item.tag);
        }
    }
    panel.sprite("duihao", "common/duihao.png").at(612, kToolY).visible(false).z(3);
}

// A column of fish falls from above the screen; each holds two fish, a bone and a tapping hand.
void fishColumns(Layout& panel) {
    struct Column {
        const char* name;
        const char* hand;
        double x, low, high, bone;
    };
    const Column kColumns[] = {{"yu", "tishi_62", 200, 960, 1130, 1045},
                               {"yu1", "tishi_73", 340, 1010, 1180, 1095},
                               {"yu2", "tishi_84", 480, 940, 1110, 1025}};
    panel.node("LayerColor").z(4);
    for (const Column& c : kColumns) {
        auto& column = panel.node(c.name).visible(false).z(5);
        column.sprite("xiaoyu", "2HD/4/yu1.png").at(c.x, c.low);
        column.sprite("yugu", "2HD/4/yugu.png").at(c.x - 10, c.bone);
        column.sprite("xiaoyu", "2HD/4/yu2.png").at(c.x + 20, c.high);
        column.sprite(c.hand, "common/tishi1_gongju.png").at(c.x + 10, c.low - 44 - kHandTip).scale(0.7);
    }
}

void build(Pack& pack) {
    for (const Picture& p : pictures()) {
        if (p.inPack) pack.addPicture(p.file, p.canvas);
        pack.addPicture(shadowFile(p.file), panel::shadowOf(p.canvas));
    }
    for (int n = 1; n <= 3; ++n)
        pack.addPicture("2HD/2/maoliang" + std::to_string(n) + ".png", art::foodBag(n));
    pack.addPicture("2HD/1/dh3.png", art::bottlePouring());
    pack.addPicture("2HD/4/yu1.png", art::fish(1));
    pack.addPicture("2HD/4/yu2.png", art::fish(2));
    pack.addPicture("2HD/4/yugu.png", art::fishBone());

    Layout panel("2_UI.csb");
    panel.sprite("bg", "common/tool_bg.png").at(340, 89.5);
    pages(panel);
    pickers(panel);
    // Decorations the panel switches off when it is built.
    panel.sprite("dh", "common/xingxing.png").at(340, 170).z(3);
    panel.sprite("shuizi", "2HD/3/shuizi.png").at(90, 40).scale(0.4);
    panel.sprite("canzha", "2HD/3/canzha_di.png").at(590, 40).scale(0.4);
    fishColumns(panel);
    pack.addLayout(panel);
}

const PartRegistration registration("feeding-panel", build);

}  // namespace
}  // namespace assetgen
