// The makeup activity: its lists of colours and shapes (pupils, eyeshadow, eyeliner and three
// lists of lashes, all three named "jiemao") and the panel's tools — the five brushes that
// paint and the lipsticks, each with the picture the finger carries, and the boxes and jars
// that open a list. A lipstick box's lipstick is its sibling whose tag is the box's plus one.
#pragma once

#include "catalogue/CatalogueTypes.h"

namespace velk::catalogue::makeup {

inline constexpr int kPages = 6;

inline constexpr ItemList kPupils{1, "tongkong", 1, 12, "3/2/tongkong_ui", "3/zb/tongkong"};
inline constexpr ItemList kEyeshadow{5, "yanying", 1, 12, "3/2/yanying_ui", "3/zb/yanying"};
inline constexpr ItemList kEyeliner{6, "yanxian", 1, 12, "3/2/yanxian_ui", "3/zb/yanxian"};
inline constexpr ItemList kLashes1{7, "jiemao", 1, 4, "3/2/yanjiemao_ui", "3/zb/yanjiemao1_"};
inline constexpr ItemList kLashes2{8, "jiemao", 1, 4, "3/2/yanjiemao_ui", "3/zb/yanjiemao2_"};
inline constexpr ItemList kLashes3{9, "jiemao", 1, 4, "3/2/yanjiemao_ui", "3/zb/yanjiemao3_"};
inline constexpr ItemList kLists[] = {kPupils, kEyeshadow, kEyeliner, kLashes1, kLashes2, kLashes3};

inline constexpr Tool kTools[] = {
    {.name = "yanxianbi", .copyPicture = "3/1/daoju5.png", .list = kEyeliner.value},
    {.name = "yanyingbi", .copyPicture = "3/1/yanying2.png", .list = kEyeshadow.value},
    {.name = "jiemaoshua1", .copyPicture = "3/1/jiemaoshua5.png", .list = kLashes1.value},
    {.name = "jiemaoshua2",
     .tag = 108,
     .copyPicture = "3/1/jiemaoshua4.png",
     .locked = true,
     .list = kLashes2.value},
    {.name = "jiemaoshua3",
     .tag = 110,
     .copyPicture = "3/1/jiemaoshua2.png",
     .locked = true,
     .list = kLashes3.value},
    {.name = "kouhong_2", .tag = 114, .copyPicture = "3/1/kouhong_2.png", .locked = true},
    {.name = "kouhong_3", .tag = 116, .copyPicture = "3/1/kouhong_3.png", .locked = true},
    {.name = "kouhong_4", .tag = 118, .copyPicture = "3/1/kouhong_4.png", .locked = true},
    {.name = "kouhong_5", .tag = 423, .copyPicture = "3/1/kouhong_5.png", .locked = true},
    {.name = "kouhong_6", .tag = 425, .copyPicture = "3/1/kouhong_6.png", .locked = true},
    {.name = "kouhong_7", .tag = 427, .copyPicture = "3/1/kouhong_7.png", .locked = true},
    {.name = "kouhong_8", .tag = 429, .copyPicture = "3/1/kouhong_8.png", .locked = true},
    {.name = "kouhong_9", .tag = 456, .copyPicture = "3/1/kouhong_9.png", .locked = true},
    {.name = "kouhong_10", .tag = 458, .copyPicture = "3/1/kouhong_10.png", .locked = true},
    {.name = "kouhong_11", .tag = 460, .copyPicture = "3/1/kouhong_11.png", .locked = true},
    {.name = "kouhong_12", .tag = 462, .copyPicture = "3/1/kouhong_12.png", .locked = true},
    {.name = "yanjinghe_guan", .page = 1, .list = kPupils.value},
    {.name = "yanjinghe_kai", .page = 1},
    {.name = "yanyinghe_guan", .page = 2, .list = kEyeshadow.value},
    {.name = "yanyinghe_kai", .page = 2},
    {.name = "yanxianhe", .list = kEyeliner.value},
    {.name = "jiemaoshuahe1", .list = kLashes1.value},
    {.name = "jiemaoshuahe2", .list = kLashes2.value},
    {.name = "jiemaoshuahe3", .list = kLashes3.value},
};

}  // namespace velk::catalogue::makeup
