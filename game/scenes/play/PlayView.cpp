#include "scenes/play/PlayView.h"

#include <algorithm>
#include <string>

#include "actions/Actions.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/play/PlayMeals.h"
#include "scenes/play/PlayToolView.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kBeforeBite = 0.2f;
// Equals the four chew steps of onBite (4 x 0.5 s), so the mouth is back at scale 1 when the bite
// ends.
constexpr float kBite = 2.0f;
// Tied to kLevelDrop: 2 x 0.5 takes a level from 1 to exactly 0, which is what onBiteEnd tests
// for. Change both together.
constexpr unsigned kBites = 2;
constexpr float kLevelDrop = 0.5f;  // a bite takes half a full bowl, over half a second
constexpr float kChewStep = 0.5f;
constexpr float kFall = 1.0f;
constexpr float kFade = 0.5f;
constexpr const char* kClosedMouth = "1hl/1/ZUI1.png";
constexpr const char* kChewingMouth = "1hl/1/ZUI2.png";
constexpr const char* kSatisfiedMouth = "1hl/1/ZUI5.png";
constexpr const char* kIdleMouthName = "ZUI1";

// The constant exists for its initialiser, which registers the scene's factory during static
// initialisation.
const bool registered = VelkScreenManager::setViewFactory(SCENE_PLAY, [] { return PlayView::create(); });

bool hits(const eng::NodePtr& node, eng::Vec2 at) {
    return VelkBaseView::getIsClickNode(node.get(), at);
}

// A null node or one that is not a sprite is left alone.
void setMouthPicture(const eng::NodePtr& mouth, std::string_view picture) {
    if (auto sprite = std::dynamic_pointer_cast<eng::Sprite>(mouth)) sprite->setTexture(picture);
}

}  // namespace

// Weak, so this global does not keep a closed scene alive; lock it before use.
std::weak_ptr<PlayView> PlayView::PlayViewInstance;

std::shared_ptr<PlayView> PlayView::create() {
    return createView<PlayView>();
}

void PlayView::onRun() {
    auto ui = openScreen({"2_bj.csb", ALIGN_CENTER, SCALE_BIG}, {"2.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL});
    // Grey means no bowl is placed yet: pouring tools and onTouchBegan both insist on white.
    eng::child(ui, "wan")->setColor(PlayToolView::kGrey);
    auto self = std::static_pointer_cast<PlayView>(this->self());
    if (auto panel = PlayToolView::create(self)) addChild(panel);
    PlayViewInstance = self;
    // Kept as a node because the mouth is renamed during a meal, when a lookup by the idle name
    // would miss it.
    mouth_ = eng::child(ui, kIdleMouthName);
    onEye();

    auto bowl = eng::child(ui, "wan");
    for (const char* group : {"maoliang", "shui"})
        for (auto& level : eng::child(bowl, group)->getChildren()) level->setOpacity(1);
    eng::child(ui, "maolian")->setOpacity(1);
    eng::child(ui, "qiu")->setOpacity(1);
    for (const char* group : {"canzha", "shuidi"})
        for (auto& bit : eng::child(ui, group)->getChildren()) bit->setOpacity(1);
    // Read before any drag can move the bowl, since onTouchEnded flies it back here.
    bowlHome_ = bowl->getPosition();
    ballHome_ = eng::child(ui, "qiu")->getPosition();

    auto cat = std::to_string(VelkData::getInstance()->getCatType());
    eng::child<eng::Sprite>(ui, "mao")->setTexture("1hl/MAO/mao_" + cat + ".png");
    eng::child<eng::Sprite>(ui, "maowei")->setTexture("1hl/MAO/maowei" + cat + ".png");
    // Opacity 1 is the clean floor, on which PlayRubEffect does nothing.
    eng::child(ui, "shuizi")->setOpacity(1);
    eng::child(ui, "canzha_0")->setOpacity(1);
    eng::child(ui, "tishi")->setVisible(false);

    auto* data = VelkData::getInstance();
    if (!data->getMapPlay()) {
        data->setMapPlay(true);
        data->setMapPlayFirst(true);
    }
    for (const char* sound : {"chidongxi.mp3", "hedongxi.mp3", "heart.mp3", "daodongxi.mp3", "daoshui.mp3",
                              "qinqin.mp3", "qiu.mp3", "saoba.mp3", "chiyu.mp3"})
        VelkSoundManager::getInstance()->onPreloadEffect(sound);
}

CatEyes PlayView::getEyes() const {
    auto ui = getUINode();
    return {eng::child(ui, "biyan"), eng::findChild(ui, "yanjing")};
}

void PlayView::onEye() {
    cat_.startBlink(*this, getEyes());
}

void PlayView::onCloseEye(bool closed) {
    cat_.closeEyes(getEyes(), closed);
}

// Compares names rather than a flag, so whoever renames the mouth starts or ends the meal.
bool PlayView::isAtMeal() const {
    auto mouth = getMouth();
    return mouth && (mouth->getName() == kEating.mouthName || mouth->getName() == kDrinking.mouthName);
}

eng::NodePtr PlayView::getLevel(std::string_view group) const {
    auto container = eng::child(eng::child(getUINode(), "wan"), group);
    // The children are tagged by bowl type, so bowl 2 reads the level with tag 2. Callers check
    // for null.
    return container->getChildByTag(VelkData::getInstance()->getWanType());
}

// A level the cat can eat or drink from: poured and not yet eaten up.
bool PlayView::isFull(const eng::NodePtr& level) {
    return level && level->getScale() == 1.0f && level->getOpacity() == 255;
}

bool PlayView::onTouchBegan(const eng::Touch& touch) {
    if (getClickNode()) return false;
    auto ui = getUINode();
    auto bowl = eng::child(ui, "wan");
    // Only a placed bowl (tinted white) with something in it can be taken.
    if (!hits(bowl, touch.getLocation()) || bowl->getColor() != eng::Color3B::white()) return false;
    // Looser than isFull: a level at scale 0.5 lets the bowl be picked up, but does not start a
    // meal.
    auto poured = [](const eng::NodePtr& level) {
        return level && level->getOpacity() == 255 && level->getScale() != 0;
    };
    if (!poured(getLevel(kEating.level)) && !poured(getLevel(kDrinking.level))) return false;
    setClickNode(bowl);
    if (auto hand = eng::findChild(ui, "tishi")) {
        hand->stopAllActions();
        hand->setVisible(false);
    }
    return true;
}

void PlayView::onTouchMoved(const eng::Touch& touch) {
    auto bowl = getClickNode();
    if (!bowl || isAtMeal()) return;
    // The bowl's upper edge, which the finger holds it by, is what reaches the mouth.
    eng::Vec2 edge =
        touch.getLocation() + eng::Vec2{0, bowl->getContentSize().height / 2 * bowl->getScaleY()};
    auto mouth = eng::findChild(getUINode(), kIdleMouthName);
    if (hits(mouth, edge)) {
        // Food wins when the bowl holds both.
        for (const PlayMeal* meal : {&kEating, &kDrinking}) {
            if (!isFull(getLevel(meal->level))) continue;
            onStartMeal(*meal);
            // Drops the bowl from the finger, so the rest of this drag cannot pull it off the
            // mouth.
            setClickNode(nullptr);
            return;
        }
    }
    if (auto parent = bowl->getParent()) bowl->setPosition(parent->convertToNodeSpace(touch.getLocation()));
}

void PlayView::onTouchEnded(const eng::Touch&) {
    auto bowl = getClickNode();
    if (!bowl || bowl->getName() != "wan") return;
    // Let go while the cat eats or drinks, the bowl stays at the mouth for the rest of the meal,
    // and the next touch may take it again.
    if (isAtMeal()) {
        setClickNode(nullptr);
        return;
    }
    // The bowl stays taken until it is home, so it cannot be caught in flight.
    bowl->runAction(
        act::sequence(act::moveTo(kBowlFlyHome, bowlHome_), act::call([this] { setClickNode(nullptr); })));
}

void PlayView::onTouchCancelled(const eng::Touch& touch) {
    onTouchEnded(touch);
}

void PlayView::onStartMeal(const PlayMeal& meal) {
    auto ui = getUINode();
    VelkSoundManager::getInstance()->onPlayEffect("pengzhuang.mp3");
    eng::child(ui, "wan")->setPosition(eng::child(ui, "wan_")->getPosition());
    auto mouth = getMouth();
    setMouthPicture(mouth, meal.mouthPicture);
    mouth->setName(std::string(meal.mouthName));
    // The queued calls use this pointer for about 4.4 s (2 x (0.2 + 2.0)), so the meal must
    // outlive the sequence.
    const PlayMeal* m = &meal;
    mouth->runAction(
        act::sequence(act::repeat(act::sequence(act::delay(kBeforeBite), act::call([this, m] { onBite(*m); }),
                                                act::delay(kBite), act::call([this, m] { onBiteEnd(*m); })),
                                  kBites),
                      act::call([this, m] { onMealOver(*m); })));
}

void PlayView::onBite(const PlayMeal& meal) {
    auto ui = getUINode();
    VelkSoundManager::getInstance()->onPlayLoopEffect(std::string(meal.sound));
    auto mouth = getMouth();
    setMouthPicture(mouth, kChewingMouth);
    auto bits = eng::child(ui, meal.bits);
    for (auto& bit : bits->getChildren()) bit->setOpacity(255);
    for (const FallingBit& falling : meal.falling) {
        auto bit = eng::child(bits, falling.name);
        // The next bite comes 2.2 s later and reads this position again, so a bit's delay plus its
        // 1 s fall must end before that, or its start would drift downwards.
        eng::Vec2 from = bit->getPosition();
        bit->runAction(act::sequence(act::delay(falling.delay),
                                     act::spawn(act::moveTo(kFall, {from.x, 0}), act::fadeTo(kFall, 1)),
                                     act::place(from)));
    }
    // A level that was put away has lost its full opacity and is not shrunk. Otherwise the two
    // bites take it from 1 to 0.5, then to 0.
    if (auto level = getLevel(meal.level); level && level->getOpacity() == 255)
        level->runAction(act::scaleTo(kLevelDrop, std::max(0.0f, level->getScale() - kLevelDrop)));
    mouth->runAction(act::sequence(act::scaleTo(kChewStep, 0.9f), act::scaleTo(kChewStep, 1.0f),
                                   act::scaleTo(kChewStep, 0.9f), act::scaleTo(kChewStep, 1.0f)));
}

void PlayView::onBiteEnd(const PlayMeal& meal) {
    auto ui = getUINode();
    auto mouth = getMouth();
    setMouthPicture(mouth, meal.mouthPicture);
    VelkSoundManager::getInstance()->onStopLoopEffect(std::string(meal.sound));
    // True after the second bite of an undisturbed meal; after the first the scale is 0.5 and the
    // bowl stays.
    if (auto level = getLevel(meal.level); level && level->getScale() == 0) {
        auto bowl = eng::child(ui, "wan");
        if (meal.bowlFadesWhenEmpty)
            bowl->runAction(act::sequence(act::moveTo(kFade, kEmptyBowlPlace), act::fadeTo(kFade, 1)));
        else
            bowl->runAction(act::moveTo(kFade, kEmptyBowlPlace));
        setMouthPicture(mouth, kSatisfiedMouth);
        // Giving the idle name back here makes onMealOver, next in the sequence, return early, so
        // the satisfied mouth stays.
        mouth->setName(kIdleMouthName);
    }
    if (!meal.leftOnlyWithFoodSwitch || eng::child(ui, "shiwu")->getOpacity() == 255)
        eng::child(ui, meal.leftOnFloor)->runAction(act::fadeTo(kFade, 255));
}

// A meal whose level was put away before it was eaten up (a page change hides the levels)
// still ends: the mouth gets its name back, or no bowl could ever reach it again.
void PlayView::onMealOver(const PlayMeal& meal) {
    auto mouth = getMouth();
    // A name other than the meal's means onBiteEnd already closed it.
    if (!mouth || mouth->getName() != meal.mouthName) return;
    setMouthPicture(mouth, kClosedMouth);
    mouth->setName(kIdleMouthName);
}

}  // namespace velk
