#include "scenes/play/PlayToolView.h"

#include <array>
#include <string>

#include "actions/Actions.h"
#include "kit/Pulse.h"
#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "services/locks/VelkLockManager.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RandomDraw.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kSlide = 0.5f;
constexpr float kRock = 0.5f, kRockDegrees = 10.0f;
constexpr float kFishFall = 3.0f, kFishBottom = -1000.0f, kFishWavePause = 5.0f;

struct FishColumn {
    const char* name;
    eng::Vec2 start;  // where the column waits above the screen between falls
};
constexpr std::array<FishColumn, 3> kFishColumns{{{"yu", {0, 100}}, {"yu1", {10, 100}}, {"yu2", {20, 100}}}};
// Each wave the columns fall after one of these sets of delays, in seconds, chosen at random.
constexpr std::array<std::array<float, 3>, 3> kFishDelays{{{0, 2, 3}, {2, 3, 0}, {3, 2, 0}}};

bool hits(const eng::NodePtr& node, eng::Vec2 at) {
    return VelkBaseView::getIsClickNode(node.get(), at);
}

// White is the panel's mark for "ready" or "placed": it decides whether the food picker opens,
// whether a fish game may start and how the bowl page shows its bowl.
bool isWhite(const eng::Node& node) {
    return node.getColor() == eng::Color3B::white();
}

VelkSoundManager* sound() {
    return VelkSoundManager::getInstance();
}

}  // namespace

// The scene is held weakly, so the panel does not keep it alive, and each method that needs it has
// to lock the link and check the result.
std::shared_ptr<PlayToolView> PlayToolView::create(std::weak_ptr<PlayView> scene) {
    return createView<PlayToolView>([&](PlayToolView& panel) { panel.setScene(std::move(scene)); });
}

void PlayToolView::onRun() {
    auto ui = openUI({"2_UI.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X});
    setToolTable(playTools());
    // The pickers' bowls and foods, top-most first; the fish columns in child order, their bone
    // and tapping hand never picked.
    setPickGroups({{"wan1", true, getPageDecorations()},
                   {"food1", true, getPageDecorations()},
                   {"yu", false, {"yugu", "tishi_62", "panzi"}},
                   {"yu1", false, {"yugu", "tishi_73", "panzi"}},
                   {"yu2", false, {"yugu", "tishi_84", "panzi"}}});
    setMaxPage(kPages);
    onInitPage(false);
    ToolInit();
    for (const auto& column : kFishColumns) eng::child(ui, column.name)->setVisible(false);
    auto* locks = VelkLockManager::getInstance();
    for (const char* group : {"wan1", "food1"})
        for (auto& item : eng::child(ui, group)->getChildren()) locks->addNodeLock(item.get());
}

// Puts the freshly opened layout into its starting state. The layout must still be untouched here,
// because the places of the pickers and the background are read from it as their homes.
void PlayToolView::ToolInit() {
    auto ui = getUINode();
    eng::child(ui, "dh")->setVisible(false);
    eng::child(ui, "shuizi")->setOpacity(1);
    eng::child(ui, "canzha")->setOpacity(1);
    auto bowls = eng::child(ui, "wan1");
    // Read before the picker is moved down below; openPicker later slides it back to this point.
    bowlPickerHome_ = bowls->getPosition();
    // Grey keeps the food picker from opening until onPlaceBowl turns this node white.
    eng::childAtPath(ui, "tool/tool1/food")->setColor(kGrey);
    auto foods = eng::child(ui, "food1");
    foodPickerHome_ = foods->getPosition();
    panelBgHome_ = eng::child(ui, "bg")->getPosition();
    bowls->setPositionY(kPickerDown);
    foods->setPositionY(kPickerDown);
    eng::child(ui, "duihao")->setVisible(false);
}

// Looks a node up in the scene's layout, or in the panel's own layout when there is no scene.
eng::NodePtr PlayToolView::sceneNode(std::string_view name) const {
    auto scene = getScene();
    return eng::child(scene ? scene->getUINode() : getUINode(), name);
}

void PlayToolView::onToolPickedUp(const PlayTool& tool, eng::Sprite&) {
    const auto* effect = playEffectOf(tool);
    if (!effect || !effect->getPickUp().hidesPanel) return;
    auto bg = eng::child(getUINode(), "bg");
    bg->stopAllActions();
    bg->runAction(act::moveTo(kSlide, {bg->getPositionX(), kPickerDown}));
}

void PlayToolView::onToolPutDown() {
    const PlayTool* tool = getToolInHand();
    const auto* effect = tool ? playEffectOf(*tool) : nullptr;
    if (!effect || !effect->getPickUp().hidesPanel) return;
    auto bg = eng::child(getUINode(), "bg");
    bg->stopAllActions();
    bg->runAction(act::moveTo(kSlide, panelBgHome_));
}

void PlayToolView::onDropEndCallBack(const eng::Touch&) {
    onDropEndViewFlyEffect(true);
}

void PlayToolView::openPicker(const char* group, eng::Vec2 home) {
    auto ui = getUINode();
    eng::childAtPath(ui, "tool/tool1")->runAction(act::moveBy(kSlide, {0, kPickerDown}));
    eng::child(ui, group)->runAction(act::moveTo(kSlide, home));
    // No page can be turned to while a picker is open; tapping the tick restores the limit to
    // kPages.
    setMaxPage(0);
    addDuiHao();
}

void PlayToolView::closePicker(const char* group) {
    auto ui = getUINode();
    auto picker = eng::child(ui, group);
    // A picker that is already down is skipped, so the tick can close both groups and only the
    // open one moves. This also keeps the tool page from being sent back twice.
    if (picker->getPositionY() <= kPickerDown) return;
    picker->runAction(act::moveTo(kSlide, {picker->getPositionX(), kPickerDown}));
    // The tool page waits until the picker has slid out, so it is back in place 1.0 s after the
    // tick is tapped.
    eng::childAtPath(ui, "tool/tool1")
        ->runAction(act::sequence(act::delay(kSlide), act::moveTo(kSlide, {0, 0})));
}

void PlayToolView::addDuiHao() {
    auto tick = eng::child(getUINode(), "duihao");
    tick->setVisible(true);
    sound()->onPlayEffect("click_btn.mp3");
    VelkEffectLayer::getInstance()->addParticle("xiaoxing.plist", tick.get(), false);
    // The tick's tap and a page change both stop this pulse and set the scale to 1.0, as it may be
    // cut off at a smaller size.
    tick->runAction(pulse(*tick, 0.9f, 1.0f));
}

void PlayToolView::onTap(eng::Node& node, const eng::Touch& touch) {
    tapTool(node);
    // Fish are looked for on every tap handled here, whichever node was picked, because falling
    // columns can pass over other tools.
    onEatFish(touch.getLocation());
}

void PlayToolView::onOtherToolClick(eng::Node& node) {
    const std::string& name = node.getName();
    if (findTool(name)) {
        // A picker's bowl or food: it jumps, but has no page to bring back.
        node.runAction(jumpInPlace());
    } else if (name == "wan") {
        openPicker("wan1", bowlPickerHome_);
    } else if (name == "food") {
        if (isWhite(node)) openPicker("food1", foodPickerHome_);
    } else if (name == "duihao") {
        setMaxPage(kPages);
        node.stopAllActions();
        // The pulse may have been stopped at any size, so the scale is restored for the next time
        // the tick is shown.
        node.setScale(1.0f);
        node.setVisible(false);
        closePicker("wan1");
        closePicker("food1");
    } else if (name == "fish" && isWhite(node)) {
        LayerColor(eng::child(getUINode(), "LayerColor").get());
        // The grey also blocks a second start while the game runs; fishRemoveAction turns the tool
        // white again.
        node.setColor(kTapGrey);
        node.runAction(jumpInPlace());
        // The rocking waits for the jump to end, then swings between -10 and 10 degrees until
        // fishRemoveAction stops it.
        node.runAction(act::sequence(act::delay(kJumpTime),
                                     act::repeatForever(act::sequence(act::rotateTo(kRock, -kRockDegrees),
                                                                      act::rotateTo(kRock, kRockDegrees)))));
        fishAction();
    }
}

// At most one fish a column for each tap; the bone is never eaten.
void PlayToolView::onEatFish(eng::Vec2 at) {
    auto ui = getUINode();
    for (const auto& column : kFishColumns) {
        auto fish = eng::findChild(ui, column.name);
        if (!fish) continue;
        for (auto& piece : fish->getChildren()) {
            if (piece->getName() == "yugu" || !hits(piece, at)) continue;
            // The fish is hidden rather than removed, because the same pieces are shown again once
            // the column has finished its fall.
            piece->setVisible(false);
            onPlayEffect("chiyu.mp3");
            VelkEffectLayer::getInstance()->addParticle("yuzha.plist", piece.get(), false);
            break;
        }
    }
}

// Starts a wave at once and another every 5 s. The pause counts from the start of a wave, since
// fishWave only starts the falls and returns.
void PlayToolView::fishAction() {
    getUINode()->runAction(
        act::repeatForever(act::sequence(act::call([this] { fishWave(); }), act::delay(kFishWavePause))));
}

void PlayToolView::fishWave() {
    auto ui = getUINode();
    for (const auto& column : kFishColumns) eng::child(ui, column.name)->setVisible(false);
    // One draw picks the delays for the whole wave. With {2, 3, 0}, "yu2" falls at once, "yu"
    // after 2 s and "yu1" after 3 s, and each fall then takes 3 s.
    const auto& delays = kFishDelays[static_cast<size_t>(randomBelow(static_cast<long>(kFishDelays.size())))];
    for (size_t i = 0; i < kFishColumns.size(); ++i) {
        auto fish = eng::child(ui, kFishColumns[i].name);
        eng::Node* f = fish.get();
        eng::Vec2 start = kFishColumns[i].start;
        // Putting the column back also stops its run, so each column falls once a wave.
        fish->runAction(act::repeatForever(
            act::sequence(act::delay(delays[i]), act::show(),
                          act::moveTo(kFishFall, {fish->getPositionX(), kFishBottom}), act::call([f, start] {
                              f->setPosition(start);
                              f->stopAllActions();
                              for (auto& piece : f->getChildren()) piece->setVisible(true);
                          }))));
    }
}

void PlayToolView::fishRemoveAction() {
    RemoveLayerColor();
    auto ui = getUINode();
    // Ends the wave loop that fishAction runs on this node. It also stops any other action run on
    // the panel's root, at every page change.
    ui->stopAllActions();
    for (const auto& column : kFishColumns) {
        auto fish = eng::child(ui, column.name);
        // A column still waiting for its turn would otherwise fall after the game is over.
        fish->stopAllActions();
        fish->setVisible(false);
        fish->setPosition(0, 0);
    }
    auto tool = eng::childAtPath(ui, "tool/tool7/fish");
    tool->stopAllActions();
    // The rocking can be stopped at any angle, so the tool is turned upright by hand.
    tool->setRotation(0);
    tool->setColor(eng::Color3B::white());
}

void PlayToolView::onDecodePage() {
    auto scene = getScene();
    PlayPageSpace space{getUINode(), scene ? scene->getUINode() : getUINode(), std::nullopt};
    if (scene) space.homes = PlayRoomHomes{scene->getBowlHome(), scene->getBallHome()};
    turnPlayPage(space, getCurrentPage());
    fishRemoveAction();
}

}  // namespace velk
