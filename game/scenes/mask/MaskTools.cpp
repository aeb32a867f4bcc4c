#include "scenes/mask/MaskTools.h"

#include <array>

#include "scenes/mask/ClipperEffect.h"
#include "scenes/mask/CombEffect.h"
#include "scenes/mask/CottonBudEffect.h"
#include "scenes/mask/DryerEffect.h"
#include "scenes/mask/FaceMaskEffect.h"
#include "scenes/mask/FruitEffect.h"
#include "scenes/mask/PuffEffect.h"
#include "scenes/mask/ShampooEffect.h"
#include "scenes/mask/ShowerEffect.h"
#include "scenes/mask/TowelEffect.h"

namespace velk {
namespace {

const CombEffect kComb;
const ShampooEffect kShampoo;
const ShowerEffect kShower;
const TowelEffect kTowel;
const DryerEffect kDryer;
const FaceMaskEffect kFaceMask;
const FruitEffect kFruit;
const CottonBudEffect kCottonBud;
const ClipperEffect kClipper;
const PuffEffect kPuff;

// A fruit for the eyes: laid from page seven, it stops the jumping hint first.
constexpr MaskTool fruit(std::string_view name, std::string_view picture, bool jumpsOnTap) {
    return {.name = name,
            .copyPicture = picture,
            .step = STEP_FRUIT,
            .jumpsOnTap = jumpsOnTap,
            .stopsJump = true,
            .effect = &kFruit};
}

const std::array<MaskTool, 16> kTools = {{
    {.name = "shuzi",
     .copyPicture = "1hl/4/dh1.png",
     .copyScale = 0.8f,
     .point = {0.5f, 20, 0.5f, -30},
     .effect = &kComb},
    {.name = "xifaye1", .copyPicture = "1hl/4/shou.png", .step = STEP_SHAMPOO, .effect = &kShampoo},
    {.name = "xifaye2", .copyPicture = "1hl/4/shou.png", .step = STEP_SHAMPOO, .effect = &kShampoo},
    {.name = "pentou",
     .copyPicture = "1hl/4/dh2.png",
     .step = STEP_SHOWER,
     .particle = {"pentou.plist", -1, {0.25f, 0.7f}, 0},
     .loopSound = "pentou.mp3",
     .point = {0.5f, 0, 0.5f, -80},
     .effect = &kShower},
    {.name = "maojin",
     .copyPicture = "1hl/4/dh4.png",
     .step = STEP_TOWEL,
     .point = {0, 0, 0.5f, 0},
     .effect = &kTowel},
    {.name = "chuifengji",
     .copyPicture = "1hl/4/dh3.png",
     .step = STEP_DRYING,
     .particle = {"chuifengjiyan.plist", 1, {0.1f, 0.5f}, -135},
     .loopSound = "chuifengji.mp3",
     .point = {0.5f, 0, 0, 80},
     .effect = &kDryer},
    {.name = "mianmo",
     .copyPicture = "1hl/4/mianmo.png",
     .step = STEP_MASK,
     .stopsJump = true,
     .effect = &kFaceMask},
    fruit("left_caomei", "1hl/4/shuiguo4.png", true),
    fruit("right_caomei", "1hl/4/shuiguo3.png", true),
    fruit("chengzi", "1hl/4/shuiguo2.png", true),
    fruit("chengzi2", "1hl/4/shuiguo2.png", false),
    fruit("xiangjiao", "1hl/4/shuiguo1.png", true),
    fruit("xiangjiao2", "1hl/4/shuiguo1.png", false),
    {.name = "mianbang",
     .copyPicture = "1hl/4/mianbang1.png",
     .step = STEP_EARS,
     .stopsJump = true,
     .point = {0.5f, 20, 0.5f, 0},
     .effect = &kCottonBud},
    {.name = "zhijiajian",
     .copyPicture = "1hl/4/dh6.png",
     .step = STEP_CLIPPER,
     .stopsJump = true,
     .point = {0, 0, 0.5f, 0},
     .effect = &kClipper},
    // The puff's sparkle and sound follow the copy; on the fur it leaves glitter.
    {.name = "mianmopu",
     .copyPicture = "1hl/4/dh7.png",
     .step = STEP_PUFF,
     .stopsJump = true,
     .copyScale = 0.8f,
     .particle = {"xingguang.plist", -1, {0.5f, 0.8f}, 0},
     .loopSound = "xingxing.mp3",
     .effect = &kPuff},
}};

}  // namespace

std::span<const MaskTool> getMaskTools() {
    return kTools;
}

}  // namespace velk
