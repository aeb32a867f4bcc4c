/*
 * Fills a layout with the tool strip by joining the slot table to the catalogue on the tool's
 * name, and paints the shadow pictures those tools lie on. The two halves meet in shadowFile():
 * addPages() writes the name it gives into the layout, and addShadow() stores a picture under that
 * name. Both therefore need the same folder and picture name, or the layout's reference finds no
 * file when the pack is finished.
 */
#include "layout/ToolPanel.h"

#include <cmath>

#include "pack/Pack.h"
#include "pack/PackError.h"

namespace assetgen::panel {

namespace {
// The shadow lies a little below and to the right of its tool.
constexpr double kShadowDx = 5, kShadowDy = -7;

const velk::catalogue::Tool& find(std::span<const velk::catalogue::Tool> tools, std::string_view name) {
    for (const auto& tool : tools)
        if (tool.name == name) return tool;
    throw PackError("the tool panel places \"" + std::string(name) + "\", which its catalogue does not hold");
}
}  // namespace

void addBackground(Layout& panel) {
    panel.sprite("bg", "common/tool_bg.png").at(340, 89.5);
}

void addTabs(Layout& panel, double tabX) {
    panel.sprite("toolon", "common/toolon.png").at(tabX, 35).visible(false).z(2);
    panel.sprite("tooloff", "common/tooloff.png").at(tabX, 204).z(2);
}

LayoutNode& addPages(Layout& panel, const Strip& strip, std::span<const velk::catalogue::Tool> tools,
                     std::span<const Slot> slots) {
    // A page's x grows by the page width, so page 3 of a 680 wide strip stands at 1360.
    auto& pages = panel.node("tool").z(1);
    for (int page = 1; page <= strip.pages; ++page) {
        auto& sheet = pages.node("tool" + std::to_string(page)).at((page - 1) * strip.pageWidth, 0);
        for (const Slot& slot : slots) {
            // The lookup comes before the page test, so a slot with an unknown tool throws on the
            // first page whichever page was meant.
            const auto& tool = find(tools, slot.tool);
            if (tool.page != page) continue;
            const double scale = slot.growsIn ? 0 : slot.scale;
            const std::string picture(tool.picture);
            // Neither node sets z, so the shadow is added first to lie under its tool.
            if (slot.shadow) {
                auto& shadow = sheet.sprite("yingzi", shadowFile(strip.shadowFolder, picture))
                                   .at(slot.x + kShadowDx, strip.toolY + kShadowDy)
                                   .scale(scale)
                                   .tag(tool.tag);
                if (slot.growsIn) shadow.opacity(1);
            }
            auto& node = sheet.sprite(std::string(tool.name), picture)
                             .at(slot.x, strip.toolY)
                             .scale(scale)
                             .tag(tool.tag);
            if (slot.growsIn) node.opacity(1);
            if (slot.hidden) node.visible(false);
        }
    }
    return pages;
}

std::string shadowFile(std::string_view folder, std::string_view picture) {
    // With no slash, npos + 1 wraps to 0 and the stem starts at the beginning; with no dot, the
    // count runs to the end. For "common/cup.png" slash is 6 and dot is 10, so substr(7, 3) gives
    // "cup".
    const auto slash = picture.rfind('/'), dot = picture.rfind('.');
    const auto stem = picture.substr(slash + 1, dot - slash - 1);
    return std::string(folder) + "/yingzi_" + std::string(stem) + ".png";
}

Canvas shadowOf(const Canvas& picture) {
    Canvas c(picture.width() + 2 * kShadowMargin, picture.height() + 2 * kShadowMargin);
    cairo_t* cr = c.cr();
    // The picture's shape, painted dark a few times around a small circle: a soft edge.
    constexpr int kSteps = 8;
    for (int i = 0; i < kSteps; ++i) {
        const double a = i * 2 * M_PI / kSteps;
        cairo_set_source_rgba(cr, 0.22, 0.12, 0.28, 0.045);
        // The picture serves as a mask, so only its alpha counts and its own colours are lost. The
        // circle's radius of 4 stays inside the margin. Where all nine coats overlap on a solid
        // part, the opacity is 1 - 0.955^8 * 0.9, about 0.38.
        cairo_mask_surface(cr, picture.surface(), kShadowMargin + std::cos(a) * 4,
                           kShadowMargin + std::sin(a) * 4);
    }
    cairo_set_source_rgba(cr, 0.22, 0.12, 0.28, 0.1);
    cairo_mask_surface(cr, picture.surface(), kShadowMargin, kShadowMargin);
    return c;
}

void addShadow(Pack& pack, std::string_view folder, std::string_view picture, const Canvas& canvas) {
    pack.addPicture(shadowFile(folder, picture), shadowOf(canvas));
}

}  // namespace assetgen::panel
