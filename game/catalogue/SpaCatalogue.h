// The spa's tools, page by page: the comb; two shampoos; the shower head; the towel; the hair
// dryer; the face mask; the fruit (each strawberry fits one eye, the orange and the banana have
// a free twin beside the locked one); the cotton bud; the nail clipper; the powder box, shut and
// open, and its puff, which answers to the box's tag plus one. Tags are unique over the panel,
// since a tool's shadow is found again by its tag.
#pragma once

#include "catalogue/CatalogueTypes.h"

namespace velk::catalogue::spa {

inline constexpr int kPages = 10;
inline constexpr int kPowderBoxTag = 100;

inline constexpr Tool kTools[] = {
    {.name = "shuzi", .tag = 1, .page = 1, .picture = "1hl/4/dh1.png", .copyPicture = "1hl/4/dh1.png"},
    {.name = "xifaye1",
     .tag = 83,
     .page = 2,
     .picture = "1hl/5/xifaye1.png",
     .copyPicture = "1hl/4/shou.png"},
    {.name = "xifaye2",
     .tag = 84,
     .page = 2,
     .picture = "1hl/5/xifaye2.png",
     .copyPicture = "1hl/4/shou.png",
     .locked = true},
    {.name = "pentou", .tag = 3, .page = 3, .picture = "1hl/4/dh2.png", .copyPicture = "1hl/4/dh2.png"},
    {.name = "maojin", .tag = 4, .page = 4, .picture = "1hl/4/dh4.png", .copyPicture = "1hl/4/dh4.png"},
    {.name = "chuifengji", .tag = 5, .page = 5, .picture = "1hl/4/dh3.png", .copyPicture = "1hl/4/dh3.png"},
    {.name = "mianmo", .tag = 6, .page = 6, .picture = "1hl/4/mianmo.png", .copyPicture = "1hl/4/mianmo.png"},
    {.name = "left_caomei",
     .tag = 71,
     .page = 7,
     .picture = "1hl/5/caomei_left.png",
     .copyPicture = "1hl/4/shuiguo4.png"},
    {.name = "right_caomei",
     .tag = 72,
     .page = 7,
     .picture = "1hl/5/caomei_right.png",
     .copyPicture = "1hl/4/shuiguo3.png"},
    {.name = "chengzi2",
     .tag = 232,
     .page = 7,
     .picture = "1hl/5/chengzi.png",
     .copyPicture = "1hl/4/shuiguo2.png"},
    {.name = "chengzi",
     .tag = 231,
     .page = 7,
     .picture = "1hl/5/chengzi.png",
     .copyPicture = "1hl/4/shuiguo2.png",
     .locked = true},
    {.name = "xiangjiao2",
     .tag = 234,
     .page = 7,
     .picture = "1hl/5/xiangjiao.png",
     .copyPicture = "1hl/4/shuiguo1.png"},
    {.name = "xiangjiao",
     .tag = 233,
     .page = 7,
     .picture = "1hl/5/xiangjiao.png",
     .copyPicture = "1hl/4/shuiguo1.png",
     .locked = true},
    {.name = "mianbang",
     .tag = 8,
     .page = 8,
     .picture = "1hl/4/mianbang1.png",
     .copyPicture = "1hl/4/mianbang1.png"},
    {.name = "zhijiajian", .tag = 9, .page = 9, .picture = "1hl/4/dh6.png", .copyPicture = "1hl/4/dh6.png"},
    {.name = "mianmo_off", .tag = kPowderBoxTag, .page = 10, .picture = "1hl/5/hezi_off.png"},
    {.name = "mianmo_on", .tag = kPowderBoxTag, .page = 10, .picture = "1hl/5/hezi_on.png"},
    {.name = "mianmopu",
     .tag = kPowderBoxTag + 1,
     .page = 10,
     .picture = "1hl/4/dh7.png",
     .copyPicture = "1hl/4/dh7.png"},
};

}  // namespace velk::catalogue::spa
