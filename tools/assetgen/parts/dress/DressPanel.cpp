// The dress-up category panel "4_ui.csb": the strip's background "bg", two pages of category
// tools from the dress-up catalogue (each a round tile with what the category holds, over its
// shadow), the pulsing "Up_Button" on the strip's edge, the greyed-out ice cream that is not
// ready yet, and its notice "xuankuang" (a card that says so, with the close button "no"),
// unseen at opacity 1 until the ice cream is tapped.
//
// The background and the second page already stand where "Up_Button" settles them.
#include <string>

#include "catalogue/DressUpCatalogue.h"
#include "layout/Layout.h"
#include "layout/ToolPanel.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Emoji.h"
#include "paint/Icons.h"
#include "paint/Lettering.h"
#include "paint/Shapes.h"
#include "parts/dress/DressArt.h"

namespace assetgen {
namespace {

namespace catalogue = velk::catalogue::dressup;
using namespace dress;

constexpr const char* kFolder = "4/ui";
constexpr double kToolY = 80;
// The second page stands 88 points right of where the strip's paging puts it, so its tools
// are laid out that much to the left.
constexpr double kPage2Shift = 768 - 680;

const panel::Slot kSlots[] = {
    {.tool = "shoe", .x = 160},
    {.tool = "toushi", .x = 300},
    {.tool = "earring", .x = 440},
    {.tool = "dress", .x = 580},
    {.tool = "neck", .x = 160 - kPage2Shift},
    {.tool = "hair", .x = 300 - kPage2Shift},
    {.tool = "wanju", .x = 440 - kPage2Shift},
    {.tool = "bingjiling", .x = 580 - kPage2Shift},
};

Canvas toolPicture(std::string_view name) {
    if (name == "shoe") return art::tool(art::shoeIcon(1));
    if (name == "toushi") return art::tool(art::glyph(0x1F451, 120));
    if (name == "earring") return art::tool(art::earringIcon(3));
    if (name == "dress") return art::tool(art::glyph(0x1F457, 120));
    if (name == "neck") return art::tool(art::necklaceWorn(2));
    if (name == "hair") return art::tool(art::hairOnHead(1));
    if (name == "wanju") return art::tool(art::glyph(0x1F9F8, 120));
    return art::tool(art::glyph(0x1F366, 120));
}

Canvas notice() {
    Canvas c(440, 330);
    cairo_t* cr = c.cr();
    shape::softShadow(
        cr, [&] { shape::roundedRect(cr, 14, 16, 412, 300, 40); }, 0, 6, 10);
    shape::roundedRect(cr, 10, 10, 420, 300, 40);
    shape::fillOutlined(cr, palette::cream, palette::pink, 8);
    emoji::draw(cr, 0x1F366, 150, 118, 150);
    emoji::draw(cr, 0x23F3, 300, 128, 100);
    lettering::heading(cr, "Soon!", 220, 232,
                       {.size = 56, .fill = palette::pink.darker(0.35), .outline = palette::white});
    return c;
}

void build(Pack& pack) {
    for (const auto& tool : catalogue::kTools) {
        if (tool.page == 0) continue;
        const Canvas picture = toolPicture(tool.name);
        pack.addPicture(std::string(tool.picture), picture);
        panel::addShadow(pack, kFolder, tool.picture, picture);
    }
    pack.addPicture("4/ui/xuankuang.png", notice());
    pack.addPicture("4/ui/no.png",
                    button::face(96, palette::red, [](cairo_t* cr, double cx, double cy, double s) {
                        icon::cross(cr, cx, cy, s);
                    }));
    pack.addPicture("4/ui/up.png",
                    button::face(90, palette::pink, [](cairo_t* cr, double cx, double cy, double s) {
                        icon::arrow(cr, cx, cy, s, icon::Direction::Up);
                    }));

    Layout layout("4_ui.csb");
    layout.sprite("bg", "common/tool_bg.png").at(385, 70).scale(770.0 / 680, 1);
    auto& pages =
        panel::addPages(layout, {.pages = catalogue::kPages, .toolY = kToolY, .shadowFolder = kFolder},
                        catalogue::kTools, kSlots);
    pages.child("tool2").at(768, 0);
    pages.child("tool2").child("bingjiling").color(100, 100, 100);
    layout.sprite("Up_Button", "4/ui/up.png").at(64, 176).z(2);
    // Low enough to stay clear of the navigation's buttons; its close button hangs from the
    // card's bottom edge, where no other button is.
    auto& card = layout.node("xuankuang").at(340, 520).opacity(1).z(3);
    card.sprite("noclick", "4/ui/xuankuang.png");
    card.sprite("no", "4/ui/no.png").at(0, -165).visible(false);
    pack.addLayout(layout);
}

const PartRegistration registration("dress-tools", build);

}  // namespace
}  // namespace assetgen
