#include "scenes/mask/MaskTools.h"

#include <array>

#include "scenes/mask/ClipperEffect.h"
#include "scenes/mask/CombEffect.h"
#include "scenes/mask/CottonBudEffect.h"
#include "scenes/mask/DryerEffect.h"
#include "scenes/mask/FaceMaskEffect.h"
#include "scenes/mask/FruitEffect.h"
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

constexpr WorkPoint kAtFinger{};
constexpr CopyParticle kNoParticle{};

// name, copy picture, step, jumps on tap, stops the jumping hint, copy scale, particle, loop, point, effect
const std::array<MaskTool, 16> kTools = {{
    {"shuzi", "1hl/4/dh1.png", -1, true, false, 0.8f, kNoParticle, "", {0.5f, 20, 0.5f, -30}, &kComb},
    {"xifaye1", "1hl/4/shou.png", STEP_SHAMPOO, true, false, 0, kNoParticle, "", kAtFinger, &kShampoo},
    {"xifaye2", "1hl/4/shou.png", STEP_SHAMPOO, true, false, 0, kNoParticle, "", kAtFinger, &kShampoo},
    {"pentou",
     "1hl/4/dh2.png",
     STEP_SHOWER,
     true,
     false,
     0,
     {"pentou.plist", -1, {0.25f, 0.7f}, 0},
     "pentou.mp3",
     {0.5f, 0, 0.5f, -80},
     &kShower},
    {"maojin", "1hl/4/dh4.png", STEP_TOWEL, true, false, 0, kNoParticle, "", {0, 0, 0.5f, 0}, &kTowel},
    {"chuifengji",
     "1hl/4/dh3.png",
     STEP_DRYING,
     true,
     false,
     0,
     {"chuifengjiyan.plist", 1, {0.1f, 0.5f}, -135},
     "chuifengji.mp3",
     {0.5f, 0, 0, 80},
     &kDryer},
    {"mianmo", "1hl/4/mianmo.png", STEP_MASK, true, true, 0, kNoParticle, "", kAtFinger, &kFaceMask},
    {"left_caomei", "1hl/4/shuiguo4.png", STEP_FRUIT, true, true, 0, kNoParticle, "", kAtFinger, &kFruit},
    {"right_caomei", "1hl/4/shuiguo3.png", STEP_FRUIT, true, true, 0, kNoParticle, "", kAtFinger, &kFruit},
    {"chengzi", "1hl/4/shuiguo2.png", STEP_FRUIT, true, true, 0, kNoParticle, "", kAtFinger, &kFruit},
    {"chengzi2", "1hl/4/shuiguo2.png", STEP_FRUIT, false, true, 0, kNoParticle, "", kAtFinger, &kFruit},
    {"xiangjiao", "1hl/4/shuiguo1.png", STEP_FRUIT, true, true, 0, kNoParticle, "", kAtFinger, &kFruit},
    {"xiangjiao2", "1hl/4/shuiguo1.png", STEP_FRUIT, false, true, 0, kNoParticle, "", kAtFinger, &kFruit},
    {"mianbang",
     "1hl/4/mianbang1.png",
     STEP_EARS,
     true,
     true,
     0,
     kNoParticle,
     "",
     {0.5f, 20, 0.5f, 0},
     &kCottonBud},
    {"zhijiajian", "1hl/4/dh6.png", STEP_CLIPPER, true, true, 0, kNoParticle, "", {0, 0, 0.5f, 0}, &kClipper},
    // The puff does nothing while it moves: its sparkle and its sound follow the copy.
    {"mianmopu",
     "1hl/4/dh7.png",
     STEP_PUFF,
     true,
     true,
     0.8f,
     {"xingguang.plist", -1, {0.5f, 0.8f}, 0},
     "xingxing.mp3",
     kAtFinger,
     nullptr},
}};

}  // namespace

const MaskTool* findMaskTool(std::string_view name) {
    for (const auto& tool : kTools)
        if (tool.name == name) return &tool;
    return nullptr;
}

eng::Vec2 workingPoint(const MaskTool& tool, eng::Vec2 finger, eng::Size size, float sx, float sy) {
    const auto& p = tool.point;
    return {finger.x - (size.width * p.fromLeft - p.inX) * sx,
            finger.y + (size.height * p.fromBottom + p.upY) * sy};
}

}  // namespace velk
