// The dress-up activity: its item lists (icon 0 of each is the no-item entry that empties the
// slot; dresses and toys can be pulled out of the list) and the panel's category tools with
// the list each opens. Lists 8 to 13 hold no items.
#pragma once

#include "catalogue/CatalogueTypes.h"

namespace velk::catalogue::dressup {

inline constexpr int kPages = 2;

inline constexpr ItemList kShoes{1, "xie", 0, 10, "4/1/xie_ui", "4/2/xie"};
inline constexpr ItemList kHeadwear{2, "toushi", 0, 8, "4/1/TOUSHI_UI", "4/2/toushi"};
inline constexpr ItemList kEarrings{3, "erhuan", 0, 10, "4/1/ershi_ui", "4/2/ershi"};
inline constexpr ItemList kDresses{4, "lianyiqun", 0, 12, "4/1/YIFU_UI", "4/2/YIFU"};
inline constexpr ItemList kNecklaces{5, "xianglian", 0, 10, "4/1/xiangquan_ui", "4/2/xiangquan"};
inline constexpr ItemList kHair{6, "toufa", 0, 10, "4/1/TOUFA_UI", "4/2/toufa"};
inline constexpr ItemList kToys{7, "wanju", 0, 10, "4/1/wanju_ui", "4/2/wanju"};
inline constexpr ItemList kLists[] = {kShoes, kHeadwear, kEarrings, kDresses, kNecklaces, kHair, kToys};

// The panel's pictures of the categories; a tool without a page is not in the panel (the empty
// categories and the toy's second name, which the game still answers to).
inline constexpr Tool kTools[] = {
    {.name = "shoe", .page = 1, .picture = "4/ui/xie.png", .list = kShoes.value},
    {.name = "toushi", .page = 1, .picture = "4/ui/toushi.png", .list = kHeadwear.value},
    {.name = "earring", .page = 1, .picture = "4/ui/erhuan.png", .list = kEarrings.value},
    {.name = "dress", .page = 1, .picture = "4/ui/yifu.png", .list = kDresses.value},
    {.name = "neck", .page = 2, .picture = "4/ui/xianglian.png", .list = kNecklaces.value},
    {.name = "hair", .page = 2, .picture = "4/ui/toufa.png", .list = kHair.value},
    {.name = "wanju", .page = 2, .picture = "4/ui/wanju.png", .list = kToys.value},
    {.name = "shouchi", .list = kToys.value},
    {.name = "tousha", .list = 8},
    {.name = "toujin", .list = 8},
    {.name = "boy", .list = 9},
    {.name = "yanjing", .list = 10},
    {.name = "shangyi", .list = 11},
    {.name = "kuzi", .list = 12},
    {.name = "wazi", .list = 13},
    // Not ready yet: greyed out, a tap shows a notice instead of a list.
    {.name = "bingjiling", .page = 2, .picture = "4/ui/bingjiling.png"},
};

// The see-through picture an empty slot shows.
inline constexpr std::string_view kEmptyPicture = "touming.png";
// The dresses that have a back part ("4/2/YIFU_HOU" + number + ".png"), worn behind the cat.
inline constexpr int kFirstBackedDress = 3, kLastBackedDress = 8;
inline constexpr std::string_view kDressBack = "4/2/YIFU_HOU";
// The picture worn behind the cat with dress `n`: its back part, or the empty picture for a
// dress without one. The dress-up scene and the show both dress the cat with it.
inline std::string dressBackPicture(int n) {
    if (n < kFirstBackedDress || n > kLastBackedDress) return std::string(kEmptyPicture);
    return numbered(kDressBack, n);
}
// The cat's own face in the scene's layout, per cat, until a made-up face replaces it.
inline constexpr std::string_view kOwnFace = "4/lian";

}  // namespace velk::catalogue::dressup
