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

inline constexpr Tool kTools[] = {
    {.name = "shoe", .list = kShoes.value},
    {.name = "toushi", .list = kHeadwear.value},
    {.name = "earring", .list = kEarrings.value},
    {.name = "dress", .list = kDresses.value},
    {.name = "neck", .list = kNecklaces.value},
    {.name = "hair", .list = kHair.value},
    {.name = "wanju", .list = kToys.value},
    {.name = "shouchi", .list = kToys.value},
    {.name = "tousha", .list = 8},
    {.name = "toujin", .list = 8},
    {.name = "boy", .list = 9},
    {.name = "yanjing", .list = 10},
    {.name = "shangyi", .list = 11},
    {.name = "kuzi", .list = 12},
    {.name = "wazi", .list = 13},
};

}  // namespace velk::catalogue::dressup
