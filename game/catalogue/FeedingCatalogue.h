// The feeding panel's tools: the three foods and the three bowls (each found again by its type
// or its tag), the pickers that bring them up, the mop, the water bottle, the cloth, the kiss,
// the ball, the fish and the tick that closes a picker. The foods come first: the lock table
// names the locked foods before the locked bowls.
#pragma once

#include "catalogue/CatalogueTypes.h"

namespace velk::catalogue::feeding {

inline constexpr int kPages = 7;

inline constexpr Tool kTools[] = {
    {.name = "food1", .tag = 1, .page = 1, .copyPicture = "2HD/2/maoliang1.png"},
    {.name = "food2", .tag = 2, .page = 1, .copyPicture = "2HD/2/maoliang2.png", .locked = true},
    {.name = "food3", .tag = 3, .page = 1, .copyPicture = "2HD/2/maoliang3.png", .locked = true},
    {.name = "wan1", .tag = 12, .page = 1, .copyPicture = "2HD/1/gongju12.png", .locked = true},
    {.name = "wan2", .tag = 13, .page = 1, .copyPicture = "2HD/1/gongju13.png"},
    {.name = "wan3", .tag = 14, .page = 1, .copyPicture = "2HD/1/gongju14.png", .locked = true},
    {.name = "wan", .page = 1},
    {.name = "food", .page = 1},
    {.name = "tuoba", .copyPicture = "2HD/1/dh2.png"},
    {.name = "shuiping", .page = 3, .copyPicture = "2HD/1/dh3.png"},
    {.name = "mabu", .copyPicture = "2HD/2/bu.png"},
    {.name = "mouth", .page = 5, .copyPicture = "2HD/1/dh1.png"},
    {.name = "xiaoqiu", .page = 6, .copyPicture = "2HD/1/dh4.png"},
    {.name = "fish", .page = 7},
    {.name = "duihao"},
};

}  // namespace velk::catalogue::feeding
