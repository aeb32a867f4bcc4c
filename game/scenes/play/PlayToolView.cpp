#include "scenes/play/PlayToolView.h"

#include <array>
#include <string>

#include "actions/Actions.h"
#include "kit/NodePlace.h"
#include "kit/Pulse.h"
#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "scenes/play/PlayPours.h"
#include "services/locks/VelkLockManager.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RandomDraw.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kSlide = 0.5f;
constexpr float kFill = 2.0f;
constexpr float kKissPulse = 0.5f;
constexpr unsigned kBallJumps = 3;
constexpr float kRock = 0.5f, kRockDegrees = 10.0f;
constexpr float kFishFall = 3.0f, kFishBottom = -1000.0f, kFishWavePause = 5.0f;
constexpr float kPourAway = 1000.0f, kKissAway = 500.0f;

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

bool isWhite(const eng::Node& node) {
    return node.getColor() == eng::Color3B::white();
}

VelkSoundManager* sound() {
    return VelkSoundManager::getInstance();
}

}  // namespace

std::shared_ptr<PlayToolView> PlayToolView::create(std::weak_ptr<PlayView> scene) {
    return createView<PlayToolView>([&](PlayToolView& panel) { panel.setScene(std::move(scene)); });
}

void PlayToolView::onRun() {
    auto ui = openUI({"2_UI.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X});
    setToolTable(playTools());
    getWork().onReached = [this](PlayAction action) { onReached(action); };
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

void PlayToolView::ToolInit() {
    auto ui = getUINode();
    eng::child(ui, "dh")->setVisible(false);
    eng::child(ui, "shuizi")->setOpacity(1);
    eng::child(ui, "canzha")->setOpacity(1);
    auto bowls = eng::child(ui, "wan1");
    bowlPickerHome_ = bowls->getPosition();
    eng::childAtPath(ui, "tool/tool1/food")->setColor(kGrey);
    auto foods = eng::child(ui, "food1");
    foodPickerHome_ = foods->getPosition();
    panelBgHome_ = eng::child(ui, "bg")->getPosition();
    bowls->setPositionY(kPickerDown);
    foods->setPositionY(kPickerDown);
    eng::child(ui, "duihao")->setVisible(false);
}

eng::NodePtr PlayToolView::sceneNode(std::string_view name) const {
    auto scene = getScene();
    return eng::child(scene ? scene->getUINode() : getUINode(), name);
}

void PlayToolView::onToolPickedUp(const PlayTool& tool, eng::Sprite&) {
    const auto* effect = playEffectOf(tool);
    if (!effect) return;
    const PlayPickUp& extras = effect->getPickUp();
    if (extras.hidesPanel) {
        auto bg = eng::child(getUINode(), "bg");
        bg->stopAllActions();
        bg->runAction(act::moveTo(kSlide, {bg->getPositionX(), kPickerDown}));
    }
    if (effect->getAction() == PlayAction::Kiss) {
        auto hand = eng::childAtPath(getUINode(), "tool/tool5/tishi");
        hand->stopAllActions();
        hand->setVisible(false);
    }
    auto* data = VelkData::getInstance();
    if (extras.bowlType) data->setWanType(extras.bowlType);
    if (extras.foodType) data->setFoodType(extras.foodType);
}

void PlayToolView::onReached(PlayAction action) {
    switch (action) {
        case PlayAction::PlaceBowl:
            onPlaceBowl();
            break;
        case PlayAction::PourFood:
            onPour(kFoodPour);
            break;
        case PlayAction::PourWater:
            onPour(kWaterPour);
            break;
        case PlayAction::Kiss:
            onKiss();
            break;
        case PlayAction::Ball:
            onBall();
            break;
        case PlayAction::Sweep:
        case PlayAction::Wipe:
            break;
    }
}

void PlayToolView::onPlaceBowl() {
    auto bowl = sceneNode("wan");
    int type = VelkData::getInstance()->getWanType();
    if (auto sprite = std::dynamic_pointer_cast<eng::Sprite>(bowl))
        sprite->setTexture("2HD/1/gongju" + std::to_string(11 + type) + ".png");
    sound()->onPlayEffect("pengzhuang.mp3");
    bowl->setColor(eng::Color3B::white());
    eng::childAtPath(getUINode(), "tool/tool1/food")->setColor(eng::Color3B::white());
    if (auto dropped = getDropNode())
        growBack(*eng::childByTag(eng::child(getUINode(), "wan1"), dropped->getTag()), 1.0f);
}

void PlayToolView::onPour(const PlayPour& pour) {
    auto ui = getUINode();
    auto copy = getDropingView();
    std::string picture(pour.picture);
    if (pour.numberedByFood) picture += std::to_string(VelkData::getInstance()->getFoodType()) + ".png";
    auto sprite = eng::Sprite::create(picture);
    if (pour.spriteScale > 0) sprite->setScale(pour.spriteScale);
    sprite->setName(kPourSprite);
    if (copy) sprite->setPosition(positionIn(*ui, *copy));
    ui->addChild(sprite);
    eng::Vec2 target = positionIn(*ui, *sceneNode("maoliang_"));
    std::weak_ptr<eng::Sprite> weak = sprite;
    const PlayPour* p = &pour;
    sprite->runAction(act::sequence(
        act::moveTo(kSlide, target), act::call([this, p, weak] {
            auto poured = weak.lock();
            if (!poured) return;
            auto stream = eng::ParticleSystem::create(p->particle);
            stream->setScale(p->particleScale);
            stream->setPosition(0, poured->getContentSize().height * p->spoutHeight);
            poured->addChild(stream, p->particleZ, kPourSpoutTag);
            if (p->soundLoops)
                sound()->onPlayLoopEffect(std::string(p->sound));
            else
                onPlayEffect(std::string(p->sound));
            auto level = eng::childByTag(eng::child(sceneNode("wan"), p->level),
                                         VelkData::getInstance()->getWanType());
            level->setScale(0);
            level->runAction(act::sequence(
                act::spawn(act::scaleTo(kFill, 1.0f), act::fadeTo(kFill, 255)), act::call([this, p, weak] {
                    if (p->soundLoops) sound()->onStopLoopEffect(std::string(p->sound));
                    auto sprite = weak.lock();
                    // A page change took the pour away meanwhile.
                    if (!sprite || !sprite->getParent()) {
                        bringBackPourTool(*p, false);
                        return;
                    }
                    onPourEnd(*p);
                    sprite->removeChildByTag(kPourSpoutTag);
                    sprite->runAction(act::sequence(act::moveBy(kSlide, {kPourAway, 0}), act::removeSelf()));
                })));
        })));
}

void PlayToolView::onPourEnd(const PlayPour& pour) {
    auto hand = sceneNode("tishi");
    MoveHint(hand.get(), hand->getPosition(), sceneNode("wan_")->getPosition());
    bringBackPourTool(pour, true);
}

void PlayToolView::bringBackPourTool(const PlayPour& pour, bool poured) {
    auto ui = getUINode();
    if (pour.tool.empty()) {
        growBack(*eng::childByTag(eng::child(ui, "food1"), VelkData::getInstance()->getFoodType()),
                 pour.toolScale);
        return;
    }
    auto tool = eng::childAtPath(ui, pour.tool);
    growBack(*tool, pour.toolScale);
    if (!poured || pour.shadow.empty()) return;
    std::weak_ptr<eng::Node> shadow = eng::childAtPath(ui, pour.shadow);
    tool->runAction(act::sequence(act::delay(kGrowTime), act::call([shadow] {
                                      if (auto s = shadow.lock()) s->setVisible(true);
                                  })));
}

void PlayToolView::onKiss() {
    auto scene = getScene();
    auto copy = getDropingView();
    if (!scene || !copy) return;
    auto room = scene->getUINode();
    auto kiss = eng::Sprite::create("2HD/1/dh1.png");
    kiss->setPosition(positionIn(*room, *copy));
    room->addChild(kiss);
    auto cheek = sceneNode("qinqin");
    eng::Vec2 target = positionIn(*room, *cheek);
    std::weak_ptr<eng::Node> weak = kiss;
    kiss->runAction(act::sequence(act::moveTo(kSlide, target), act::scaleTo(kKissPulse, 0.9f),
                                  act::scaleTo(kKissPulse, 1.0f), act::scaleTo(kKissPulse, 0.9f),
                                  act::scaleTo(kKissPulse, 1.0f),
                                  act::call([this, weak] { onKissEnd(weak); })));
    cheek->removeAllChildren();
    auto hearts = eng::ParticleSystem::create("xin.plist");
    hearts->setPosition(cheek->getPosition());
    room->addChild(hearts, 0, kHeartsTag);
    onPlayEffect("qinwen.mp3");
}

void PlayToolView::onKissEnd(const std::weak_ptr<eng::Node>& kiss) {
    if (auto k = kiss.lock())
        k->runAction(act::sequence(act::moveBy(kSlide, {kKissAway, 0}), act::removeSelf()));
    // The hearts were added to the room, so that is where they are taken from.
    if (auto scene = getScene()) scene->getUINode()->removeChildByTag(kHeartsTag);
    sound()->onStopLoopEffect("qinwen.mp3");
    growBack(*eng::childAtPath(getUINode(), "tool/tool5/mouth"), 1.0f);
}

void PlayToolView::onBall() {
    auto ball = sceneNode("qiu");
    ball->setColor(eng::Color3B::white());
    ball->setOpacity(255);
    eng::Vec2 from = ball->getPosition();
    sound()->onPlayLoopEffect("qiu.mp3");
    ball->runAction(act::sequence(act::repeat(act::jumpTo(kJumpTime, from, kJumpHeight, 1), kBallJumps),
                                  act::call([this, from] { onBallEnd(from); })));
}

void PlayToolView::onBallEnd(eng::Vec2 from) {
    auto ball = sceneNode("qiu");
    ball->stopAllActions();
    ball->setPosition(from);
    ball->setOpacity(1);
    sound()->onStopLoopEffect("qiu.mp3");
    // The ball comes back to the panel from where it played, taken as a point of the page.
    auto tool = eng::childAtPath(getUINode(), "tool/tool6/xiaoqiu");
    eng::Vec2 home = tool->getPosition();
    tool->setPosition(from);
    tool->setVisible(true);
    tool->runAction(act::moveTo(kSlide, home));
}

void PlayToolView::onToolPutDown() {
    const PlayTool* tool = getToolInHand();
    const auto* effect = tool ? playEffectOf(*tool) : nullptr;
    if (!effect) return;
    if (effect->getPickUp().hidesPanel) {
        auto bg = eng::child(getUINode(), "bg");
        bg->stopAllActions();
        bg->runAction(act::moveTo(kSlide, panelBgHome_));
    }
    if (effect->getAction() == PlayAction::Kiss) {
        sound()->onStopLoopEffect("qinwen.mp3");
        if (auto scene = getScene())
            if (auto hearts = eng::findChild(scene->getUINode(), "heart");
                hearts && hearts->getChildrenCount() > 0)
                hearts->removeAllChildren();
    }
}

void PlayToolView::onDropEndCallBack(const eng::Touch&) {
    onDropEndViewFlyEffect(true);
}

void PlayToolView::openPicker(const char* group, eng::Vec2 home) {
    auto ui = getUINode();
    eng::childAtPath(ui, "tool/tool1")->runAction(act::moveBy(kSlide, {0, kPickerDown}));
    eng::child(ui, group)->runAction(act::moveTo(kSlide, home));
    setMaxPage(0);
    addDuiHao();
}

void PlayToolView::closePicker(const char* group) {
    auto ui = getUINode();
    auto picker = eng::child(ui, group);
    if (picker->getPositionY() <= kPickerDown) return;
    picker->runAction(act::moveTo(kSlide, {picker->getPositionX(), kPickerDown}));
    eng::childAtPath(ui, "tool/tool1")
        ->runAction(act::sequence(act::delay(kSlide), act::moveTo(kSlide, {0, 0})));
}

void PlayToolView::addDuiHao() {
    auto tick = eng::child(getUINode(), "duihao");
    tick->setVisible(true);
    sound()->onPlayEffect("click_btn.mp3");
    VelkEffectLayer::getInstance()->addParticle("xiaoxing.plist", tick.get(), false);
    tick->runAction(pulse(*tick, 0.9f, 1.0f));
}

void PlayToolView::onTap(eng::Node& node, const eng::Touch& touch) {
    tapTool(node);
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
        node.setScale(1.0f);
        node.setVisible(false);
        closePicker("wan1");
        closePicker("food1");
    } else if (name == "fish" && isWhite(node)) {
        LayerColor(eng::child(getUINode(), "LayerColor").get());
        node.setColor(kTapGrey);
        node.runAction(jumpInPlace());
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
            piece->setVisible(false);
            onPlayEffect("chiyu.mp3");
            VelkEffectLayer::getInstance()->addParticle("yuzha.plist", piece.get(), false);
            break;
        }
    }
}

void PlayToolView::fishAction() {
    getUINode()->runAction(
        act::repeatForever(act::sequence(act::call([this] { fishWave(); }), act::delay(kFishWavePause))));
}

void PlayToolView::fishWave() {
    auto ui = getUINode();
    for (const auto& column : kFishColumns) eng::child(ui, column.name)->setVisible(false);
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
    tool->setRotation(0);
    tool->setColor(eng::Color3B::white());
}

void PlayToolView::onDecodePage() {
    auto ui = getUINode();
    auto scene = PlayView::PlayViewInstance.lock();
    eng::childAtPath(ui, "tool/tool1")->runAction(act::moveTo(kSlide, {0, 0}));
    for (const char* group : {"wan1", "food1"})
        eng::child(ui, group)->runAction(act::moveTo(kSlide, {0, kPickerDown}));

    auto tick = eng::child(ui, "duihao");
    tick->stopAllActions();
    tick->setScale(1.0f);
    tick->setVisible(false);
    auto ball = sceneNode("qiu");
    ball->setOpacity(1);

    auto sceneHand = scene ? eng::findChild(scene->getUINode(), "tishi") : nullptr;
    for (const auto& hand : {sceneHand, eng::findPath(ui, "tool/tool5/tishi")}) {
        if (!hand) continue;
        hand->stopAllActions();
        hand->setVisible(false);
    }
    if (eng::findChild(ui, kPourSprite)) {
        sound()->onStopLoopEffect(std::string(kFoodPour.sound));
        sound()->onStopLoopEffect(std::string(kWaterPour.sound));
        while (auto pour = eng::findChild(ui, kPourSprite)) pour->removeFromParent();
    }

    auto bowl = sceneNode("wan");
    eng::Vec2 bowlHome = scene ? scene->getBowlHome() : bowl->getPosition();
    if (bowl->getOpacity() == 255) {
        eng::Node* b = bowl.get();
        bowl->runAction(
            act::sequence(act::moveTo(kSlide, {-200, bowl->getPositionY()}), act::call([b, bowlHome] {
                              b->setPosition(bowlHome);
                              b->setOpacity(1);
                          })));
    }
    // A ball still bouncing ends its game now, or its sound would play on and its tool stay away.
    if (ball->getNumberOfRunningActions() > 0) onBallEnd(ball->getPosition());
    ball->stopAllActions();
    for (const char* group : {"maoliang", "shui"})
        for (auto& level : eng::child(bowl, group)->getChildren()) level->setOpacity(1);
    if (scene) ball->setPosition(scene->getBallHome());

    switch (getCurrentPage()) {
        case kBallPage:
            if (bowl->getOpacity() == 255) bowl->setOpacity(1);
            ball->setOpacity(255);
            ball->setColor(kGrey);
            eng::childAtPath(ui, "tool/tool6/xiaoqiu")->setVisible(true);
            break;
        case kBowlPage:
        case kWaterPage: {
            bool white = isWhite(*bowl);
            bowl->stopAllActions();
            bowl->setPosition(bowlHome);
            bowl->setOpacity(255);
            // Page 1 shows the bowl as it was; the water page always has a bowl to pour into.
            bowl->setColor(getCurrentPage() == kWaterPage || white ? eng::Color3B::white() : kGrey);
            break;
        }
        case kKissPage: {
            auto strip = eng::child(ui, "tool");
            auto page = eng::child(strip, "tool5");
            auto hand = eng::child(page, "tishi");
            // The cheek is in the room's space; the hand moves in its page's, which lies on the
            // panel's own once the strip has come to rest on it (the strip is still sliding).
            eng::Vec2 cheek = positionIn(*ui, *sceneNode("qinqin"));
            eng::Vec2 pageAtRest{page->getPositionX() + (1 - kKissPage) * kPageWidth,
                                 page->getPositionY() + strip->getPositionY()};
            MoveHint(hand.get(), hand->getPosition(), cheek - pageAtRest);
            break;
        }
        default:
            break;
    }
    fishRemoveAction();
}

}  // namespace velk
