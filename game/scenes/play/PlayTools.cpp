#include "scenes/play/PlayTools.h"

#include "actions/Actions.h"
#include "catalogue/FeedingCatalogue.h"
#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "scenes/play/BallEffect.h"
#include "scenes/play/BowlEffect.h"
#include "scenes/play/KissEffect.h"
#include "scenes/play/PourEffect.h"
#include "state/VelkData.h"

namespace velk {

void PlayToolEffect::onPickedUp(PlayContext&) const {
    auto* data = VelkData::getInstance();
    if (pickUp_.bowlType) data->setWanType(pickUp_.bowlType);
    if (pickUp_.foodType) data->setFoodType(pickUp_.foodType);
}

bool PlayReachEffect::onMoved(PlayContext& context, const eng::Touch&, eng::Vec2 at) const {
    auto target = eng::child(context.cat, target_);
    if (!VelkBaseView::getIsClickNode(target.get(), at)) return true;
    if (needsPlacedBowl_ && target->getColor() != eng::Color3B::white()) return true;
    onReached(context);
    context.lay();
    return false;
}

bool PlayRubEffect::onMoved(PlayContext& context, const eng::Touch&, eng::Vec2 at) const {
    auto target = eng::child(context.cat, target_);
    // A clean floor (opacity 1) takes no rub; the tool still moves on.
    if (!VelkBaseView::getIsClickNode(target.get(), at) || target->getOpacity() == 1) return true;
    context.playEffect("shua.mp3");
    for (const RubStage& stage : kRubStages) {
        if (target->getOpacity() != stage.from) continue;
        target->setOpacity(stage.start);
        target->runAction(eng::act::fadeTo(kRubFade, stage.to));
        break;
    }
    return true;
}

namespace {

constexpr float kFoodCopyScale = 0.8f;
// The broom and the cloth work with the copy's lower edge; the bottle with its spout, at the
// copy's left edge a little below its middle.
constexpr WorkPoint kLowerEdge{.fromBottom = -0.5f};
constexpr WorkPoint kSpout{.fromLeft = 0.5f, .upY = -20.0f};

const PlayRubEffect kSweep{"canzha_0"};
const PlayRubEffect kWipe{"shuizi"};
const PourEffect kPourWater{kWaterPour, {}};
const KissEffect kKiss;
const BallEffect kBall;
const BowlEffect kPlaceBowl[] = {BowlEffect{1}, BowlEffect{2}, BowlEffect{3}};
const PourEffect kPourFood[] = {
    {kFoodPour, {.foodType = 1}}, {kFoodPour, {.foodType = 2}}, {kFoodPour, {.foodType = 3}}};

namespace feeding = velk::catalogue::feeding;

// The tool of the catalogue with this name; a name the catalogue lacks does not compile.
constexpr const catalogue::Tool& listed(std::string_view name) {
    for (const auto& tool : feeding::kTools)
        if (tool.name == name) return tool;
    throw "not in the feeding catalogue";
}

// What the table adds to the catalogue's name and carried picture.
struct Extras {
    bool jumpsOnTap = true;
    float copyScale = 0;
    CopyParticle particle{};
    std::string_view loopSound{};
    WorkPoint point{};
    const PlayToolEffect* effect = nullptr;
};

constexpr PlayTool tool(std::string_view name, const Extras& extras) {
    return {.name = listed(name).name,
            .copyPicture = listed(name).copyPicture,
            .jumpsOnTap = extras.jumpsOnTap,
            .copyScale = extras.copyScale,
            .particle = extras.particle,
            .loopSound = extras.loopSound,
            .point = extras.point,
            .effect = extras.effect};
}

// The picker's bowls and foods have no page to bring back after a tap's jump: the panel makes
// them jump itself.
const PlayTool kTools[] = {
    tool("tuoba", {.particle = {"yan.plist", -1, {0.25f, 0}},
                   .loopSound = "saoba.mp3",
                   .point = kLowerEdge,
                   .effect = &kSweep}),
    tool("shuiping", {.point = kSpout, .effect = &kPourWater}),
    tool("mabu", {.point = kLowerEdge, .effect = &kWipe}),
    tool("mouth", {.effect = &kKiss}),
    tool("xiaoqiu", {.effect = &kBall}),
    tool("wan1", {.jumpsOnTap = false, .effect = &kPlaceBowl[0]}),
    tool("wan2", {.jumpsOnTap = false, .effect = &kPlaceBowl[1]}),
    tool("wan3", {.jumpsOnTap = false, .effect = &kPlaceBowl[2]}),
    tool("food1", {.jumpsOnTap = false, .copyScale = kFoodCopyScale, .effect = &kPourFood[0]}),
    tool("food2", {.jumpsOnTap = false, .copyScale = kFoodCopyScale, .effect = &kPourFood[1]}),
    tool("food3", {.jumpsOnTap = false, .copyScale = kFoodCopyScale, .effect = &kPourFood[2]}),
};

}  // namespace

std::span<const PlayTool> playTools() {
    return kTools;
}

const PlayToolEffect* playEffectOf(const PlayTool& tool) {
    return dynamic_cast<const PlayToolEffect*>(tool.effect);
}

}  // namespace velk
