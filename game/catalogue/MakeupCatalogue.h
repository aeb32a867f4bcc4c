// The makeup activity: its lists of colours and shapes (pupils, eyeshadow, eyeliner and three
// lists of lashes, all three named "jiemao"), the panel's tools page by page, and the brushes
// that paint. Page 1 holds the eye-colour box (shut and open) with the eyeliner box and pen,
// page 2 the eyeshadow box (shut and open) with its brush, page 3 the three lash jars each with
// its brush, pages 4 to 6 the thirteen lipsticks, each standing in front of its box. A lipstick
// box's lipstick is its sibling whose tag is the box's plus one; the lipsticks' tags are the
// lock table's.
//
// A brush paints one face layer: its canvas (a transparent picture the size of the layer) takes
// on the pixels of the chosen item's picture ("itemPicture" of its list, + number) where the
// brush passes. The tip picture of the chosen item sits on the carried copy at `tipAt`, in the
// copy picture's points from its bottom left, so the art draws the brush's tip there.
#pragma once

#include <string_view>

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

// The face layers the brushes paint: a child of each cat's face, and its canvas file.
struct FaceLayer {
    std::string_view name;
    std::string_view canvas;
};
inline constexpr FaceLayer kEyelinerLayer{"yanxian", "3/zb/yanxian1.png"};
inline constexpr FaceLayer kEyeshadowLayer{"yanying", "3/zb/yanying0.png"};
inline constexpr FaceLayer kLashLayer{"yanjiemao", "3/zb/yanjiemao0.png"};  // the three lash brushes share it
inline constexpr FaceLayer kLipLayer{"zui", "3/st/zui.png"};
inline constexpr FaceLayer kFaceLayers[] = {kEyeshadowLayer, kEyelinerLayer, kLashLayer, kLipLayer};

struct Point {
    float x = 0, y = 0;
};

// A brush that paints the item chosen in its list.
struct Brush {
    std::string_view tool;
    const ItemList* list;
    std::string_view tip;  // stem of the tip picture on the carried copy: + number + ".png"
    Point tipAt;
    bool tipBehind;  // the tip is drawn behind the brush (a sponge in a holder)
    FaceLayer layer;
};

inline constexpr Brush kBrushes[] = {
    {"yanxianbi", &kEyeliner, "3/1/yanxian_", {45.38f, 213.74f}, false, kEyelinerLayer},
    {"yanyingbi", &kEyeshadow, "3/1/yanying_", {25.74f, 163.04f}, true, kEyeshadowLayer},
    {"jiemaoshua1", &kLashes1, "3/1/yanjiemao1_", {36.0f, 153.23f}, false, kLashLayer},
    {"jiemaoshua2", &kLashes2, "3/1/yanjiemao2_", {35.9f, 152.75f}, false, kLashLayer},
    {"jiemaoshua3", &kLashes3, "3/1/yanjiemao3_", {35.22f, 155.47f}, false, kLashLayer},
};

// The lipsticks: "kouhong_" + number, each its own colour, painting the lips layer with the
// picture "3/zb/" + name + ".png"; carried as "3/1/" + name + ".png".
inline constexpr int kLipsticks = 13;
inline constexpr std::string_view kLipstickPrefix = "kouhong_";
inline constexpr std::string_view kLipstickFolder = "3/1/";
inline constexpr std::string_view kLipPaintFolder = "3/zb/";
// The boxes' names: the first is "he", the others "kouhonghe" + number.
inline constexpr std::string_view kFirstLipstickBox = "he";
inline constexpr std::string_view kLipstickBoxPrefix = "kouhonghe";

// The carried copies of the five brushes.
inline constexpr std::string_view kEyelinerCopy = "3/1/daoju5.png";
inline constexpr std::string_view kEyeshadowCopy = "3/1/yanying2.png";
inline constexpr std::string_view kLash1Copy = "3/1/jiemaoshua5.png";
inline constexpr std::string_view kLash2Copy = "3/1/jiemaoshua4.png";
inline constexpr std::string_view kLash3Copy = "3/1/jiemaoshua2.png";

// A lipstick and its box, "kouhong_" + n and its box, tagged (box, box + 1).
#define VELK_LIPSTICK(N, BOX, BOX_NAME, PAGE, LOCKED)                                              \
    Tool{.name = BOX_NAME, .tag = BOX, .page = PAGE, .picture = "3/1/kouhonghe" #N ".png"}, Tool { \
        .name = "kouhong_" #N, .tag = BOX + 1, .page = PAGE, .picture = "3/1/kouhong_" #N ".png",  \
        .copyPicture = "3/1/kouhong_" #N ".png", .locked = LOCKED                                  \
    }

inline constexpr Tool kTools[] = {
    {.name = "yanjinghe_guan",
     .tag = 1,
     .page = 1,
     .picture = "3/1/yanjinghe_guan.png",
     .list = kPupils.value},
    {.name = "yanjinghe_kai", .tag = 2, .page = 1, .picture = "3/1/yanjinghe_kai.png"},
    {.name = "yanxianhe", .tag = 3, .page = 1, .picture = "3/1/yanxianhe.png", .list = kEyeliner.value},
    {.name = "yanxianbi",
     .tag = 4,
     .page = 1,
     .picture = kEyelinerCopy,
     .copyPicture = kEyelinerCopy,
     .list = kEyeliner.value},
    {.name = "yanyinghe_guan",
     .tag = 5,
     .page = 2,
     .picture = "3/1/yanyinghe_guan.png",
     .list = kEyeshadow.value},
    {.name = "yanyinghe_kai", .tag = 5, .page = 2, .picture = "3/1/yanyinghe_kai.png"},
    {.name = "yanyingbi",
     .tag = 6,
     .page = 2,
     .picture = kEyeshadowCopy,
     .copyPicture = kEyeshadowCopy,
     .list = kEyeshadow.value},
    {.name = "jiemaoshuahe1",
     .tag = 105,
     .page = 3,
     .picture = "3/1/jiemaoshuahe1.png",
     .list = kLashes1.value},
    {.name = "jiemaoshua1",
     .tag = 106,
     .page = 3,
     .picture = kLash1Copy,
     .copyPicture = kLash1Copy,
     .list = kLashes1.value},
    {.name = "jiemaoshuahe2",
     .tag = 107,
     .page = 3,
     .picture = "3/1/jiemaoshuahe2.png",
     .list = kLashes2.value},
    {.name = "jiemaoshua2",
     .tag = 108,
     .page = 3,
     .picture = kLash2Copy,
     .copyPicture = kLash2Copy,
     .locked = true,
     .list = kLashes2.value},
    {.name = "jiemaoshuahe3",
     .tag = 109,
     .page = 3,
     .picture = "3/1/jiemaoshuahe3.png",
     .list = kLashes3.value},
    {.name = "jiemaoshua3",
     .tag = 110,
     .page = 3,
     .picture = kLash3Copy,
     .copyPicture = kLash3Copy,
     .locked = true,
     .list = kLashes3.value},
    VELK_LIPSTICK(1, 111, "he", 4, false),
    VELK_LIPSTICK(2, 113, "kouhonghe2", 4, true),
    VELK_LIPSTICK(3, 115, "kouhonghe3", 4, true),
    VELK_LIPSTICK(4, 117, "kouhonghe4", 4, true),
    VELK_LIPSTICK(5, 422, "kouhonghe5", 5, true),
    VELK_LIPSTICK(6, 424, "kouhonghe6", 5, true),
    VELK_LIPSTICK(7, 426, "kouhonghe7", 5, true),
    VELK_LIPSTICK(8, 428, "kouhonghe8", 5, true),
    VELK_LIPSTICK(9, 455, "kouhonghe9", 6, true),
    VELK_LIPSTICK(10, 457, "kouhonghe10", 6, true),
    VELK_LIPSTICK(11, 459, "kouhonghe11", 6, true),
    VELK_LIPSTICK(12, 461, "kouhonghe12", 6, true),
    VELK_LIPSTICK(13, 463, "kouhonghe13", 6, false),
};

#undef VELK_LIPSTICK

}  // namespace velk::catalogue::makeup
