#include "scenes/mask/MaskTools.h"

#include <array>

#include "catalogue/SpaCatalogue.h"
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

// The panel's record of the catalogue's tool `name`: the name and the picture the finger carries
// are the catalogue's, the rest is how the spa uses the tool.
consteval MaskTool tool(std::string_view name, MaskTool use) {
    const auto& entry = catalogue::find(catalogue::spa::kTools, name);
    use.name = entry.name;
    use.copyPicture = entry.copyPicture;
    return use;
}

// A fruit for the eyes: laid from page seven, it stops the jumping hint first.
consteval MaskTool fruit(std::string_view name, bool jumpsOnTap) {
    return tool(name, {.step = STEP_FRUIT, .jumpsOnTap = jumpsOnTap, .stopsJump = true, .effect = &kFruit});
}

const std::array<MaskTool, 16> kTools = {{
    tool("shuzi", {.copyScale = 0.8f, .point = {0.5f, 20, 0.5f, -30}, .effect = &kComb}),
    tool("xifaye1", {.step = STEP_SHAMPOO, .effect = &kShampoo}),
    tool("xifaye2", {.step = STEP_SHAMPOO, .effect = &kShampoo}),
    tool("pentou", {.step = STEP_SHOWER,
                    .particle = {"pentou.plist", -1, {0.25f, 0.7f}, 0},
                    .loopSound = "pentou.mp3",
                    .point = {0.5f, 0, 0.5f, -80},
                    .effect = &kShower}),
    tool("maojin", {.step = STEP_TOWEL, .point = {0, 0, 0.5f, 0}, .effect = &kTowel}),
    tool("chuifengji", {.step = STEP_DRYING,
                        .particle = {"chuifengjiyan.plist", 1, {0.1f, 0.5f}, -135},
                        .loopSound = "chuifengji.mp3",
                        .point = {0.5f, 0, 0, 80},
                        .effect = &kDryer}),
    tool("mianmo", {.step = STEP_MASK, .stopsJump = true, .effect = &kFaceMask}),
    fruit("left_caomei", true),
    fruit("right_caomei", true),
    fruit("chengzi", true),
    fruit("chengzi2", false),
    fruit("xiangjiao", true),
    fruit("xiangjiao2", false),
    tool("mianbang",
         {.step = STEP_EARS, .stopsJump = true, .point = {0.5f, 20, 0.5f, 0}, .effect = &kCottonBud}),
    tool("zhijiajian",
         {.step = STEP_CLIPPER, .stopsJump = true, .point = {0, 0, 0.5f, 0}, .effect = &kClipper}),
    // The puff's sparkle and sound follow the copy; on the fur it leaves glitter.
    tool("mianmopu", {.step = STEP_PUFF,
                      .stopsJump = true,
                      .copyScale = 0.8f,
                      .particle = {"xingguang.plist", -1, {0.5f, 0.8f}, 0},
                      .loopSound = "xingxing.mp3",
                      .effect = &kPuff}),
}};

}  // namespace

std::span<const MaskTool> getMaskTools() {
    return kTools;
}

}  // namespace velk
