// The builder of an activity's tool panel layout from a table: the strip's background "bg", its
// hide and show tabs, and the page strip "tool" with its pages "tool1".."toolN", each tool of the
// activity's catalogue on its page over its soft shadow (a sibling "yingzi" with the tool's
// tag, a little below and to the right). Where a tool stands and how big is the slot table's;
// its name, tag, page and picture are the catalogue's, so the panel holds what the game reads.
//
// shadowOf() makes a shadow picture from a tool picture; every panel's shadows look alike.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalogue/CatalogueTypes.h"
#include "layout/Layout.h"
#include "paint/Canvas.h"

namespace assetgen {

class Pack;

namespace panel {

// Where one tool of the catalogue stands on its page.
struct Slot {
    std::string_view tool;  // the catalogue's name
    double x = 340, scale = 1;
    bool shadow = true;
    bool hidden = false;   // starts hidden
    bool growsIn = false;  // starts as nothing (scale 0, opacity 1), it and its shadow
};

struct Strip {
    int pages;
    double toolY;                   // the tools' height on the page
    std::string_view shadowFolder;  // where the shadow pictures go
    double pageWidth = 680;
};

// Adds the strip's background "bg", whose bottom edge is the screen's.
void addBackground(Layout& panel);
// Adds the tabs that hide ("tooloff", on the strip's top edge) and show ("toolon", on the
// screen's bottom edge) the panel, at x = tabX.
void addTabs(Layout& panel, double tabX);
// Adds "tool" and its pages with every slot's tool; throws PackError for a slot whose tool the
// catalogue does not hold.
LayoutNode& addPages(Layout& panel, const Strip& strip, std::span<const velk::catalogue::Tool> tools,
                     std::span<const Slot> slots);

// The shadow picture of a tool picture: "<folder>/yingzi_<stem>.png".
std::string shadowFile(std::string_view folder, std::string_view picture);
// A soft dark shadow of `picture`'s shape, kShadowMargin larger on every side.
Canvas shadowOf(const Canvas& picture);
inline constexpr int kShadowMargin = 12;
// Adds the shadow of a tool picture to the pack.
void addShadow(Pack& pack, std::string_view folder, std::string_view picture, const Canvas& canvas);

}  // namespace panel
}  // namespace assetgen
