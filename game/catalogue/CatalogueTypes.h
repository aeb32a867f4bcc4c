// The records of the activity catalogues: plain data that both the game and the asset
// generator compile, so a tool's or an item's name, tag and pictures are written once and the
// two can never drift apart. Nothing here depends on the engine; only the standard library.
//
// A tool is a node of an activity's tool panel, found by its name and told apart by its tag
// (the lock table names tools by both). An item list is a run of numbered icons of one name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velk::catalogue {

struct Tool {
    std::string_view name{};
    int tag = 0;                     // 0: none that the game relies on
    int page = 0;                    // the panel page it stands on; 0: the layout's choice
    std::string_view picture{};      // the tool in the panel; empty: the layout's own
    std::string_view copyPicture{};  // what the finger carries while it is dragged; empty: not dragged
    bool locked = false;             // locked until a reward video opens it
    int list = 0;                    // the item list a tap on it opens; 0: none
};

struct ItemList {
    int value;                     // the list's number in its activity
    std::string_view iconName;     // the name its icons answer to, in the lock table too
    int first = 1, last = 0;       // icon numbers, both included
    std::string_view iconPicture;  // stem: + number + ".png"
    std::string_view itemPicture;  // stem of what the item looks like on the cat; empty: none
};

// The tool of that name in an activity's table, looked up while compiling: a name the table
// lacks does not build.
template <std::size_t N>
consteval const Tool& find(const Tool (&tools)[N], std::string_view name) {
    for (const auto& tool : tools)
        if (tool.name == name) return tool;
    throw "the catalogue has no tool of this name";
}

// A numbered picture as the game spells it: the stem, the number, ".png".
inline std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number) + ".png";
}

}  // namespace velk::catalogue
