#include "minigames/DaDiShuView.h"

#include <algorithm>
#include <string>

#include "actions/Actions.h"
#include "layout/NodeLookup.h"
#include "minigames/DaDiShuGameOverView.h"
#include "minigames/DaDiShuPauseView.h"
#include "minigames/DiShuView.h"
#include "nodes/Sprite.h"
#include "state/RandomDraw.h"

namespace velk {
namespace {

namespace act = eng::act;

const MiniGameFiles kFiles = {
    .background = "minigame/dishu/dadishu_bg.csb",
    .ui = "minigame/dishu/dadishu.csb",
    .uiAlign = ALIGN_BOTTOM_CENTER,
    .pauseButton = "minigame/dishu/A2.png",
    .timeUpSound = "minigame/dishu/guoguan.mp3",
};

constexpr const char* kPopUpPicture = "minigame/dishu/plus.png";
constexpr const char* kHammerPicture = "minigame/dishu/dadishu1.png";
// The hammer is held raised and swings down onto the mole.
constexpr float kHammerRaised = 60, kHammerDown = -35;

std::string holeName(int hole) {
    return "dishu" + std::to_string(hole);
}

// The mole's picture, or null once it has gone.
eng::NodePtr pictureOf(const DiShuView& mole) {
    return mole.getChildByName("dishu");
}

}  // namespace

DaDiShuView::DaDiShuView() : VelkMiniGameView(kFiles) {}

// After 2.0 s comes 1.95 s; after 0.82 s the sum gives 0.77 s, so the floor of 0.8 s is returned.
// The dt of 0 passed by onRun also gives 0.8 s.
float DaDiShuView::nextSpawnInterval(float dt) {
    return std::max(dt - kSpawnSpeedUp, kFastestSpawnSeconds);
}

void DaDiShuView::onRun() {
    buildBoard();
    auto ui = getUINode();
    // The layout's holes may hold children of their own; they are emptied before the first mole is
    // placed.
    for (int hole = 1; hole <= kHoles; ++hole) eng::child(ui, holeName(hole))->removeAllChildren();
    updateShow(0);
}

void DaDiShuView::startPlay() {
    schedule("updateShow", kFirstSpawnSeconds, [this](float dt) { updateShow(dt); });
}

void DaDiShuView::updateShow(float dt) {
    onAddDiShu();
    if (randomBelow(3) == 0) onAddDiShu();
    schedule("updateShow", nextSpawnInterval(dt), [this](float next) { updateShow(next); });
}

void DaDiShuView::onAddDiShu() {
    // This guard also lets the search below end: listed moles sit in different holes, so with
    // fewer than ten listed at least one hole is free.
    if (moles_.size() >= kHoles) return;
    auto taken = [this](int hole) {
        return std::any_of(moles_.begin(), moles_.end(),
                           [hole](const auto& m) { return m->getDiShuPos() == hole; });
    };
    int hole;
    // Draws again until the hole is free; the + 1 turns 0 to 9 into the layout's 1 to 10.
    do hole = static_cast<int>(randomBelow(kHoles)) + 1;
    while (taken(hole));
    auto mole = DiShuView::create();
    mole->setDiShuPos(hole);
    mole->setGameView(std::static_pointer_cast<DaDiShuView>(self()));
    auto holeNode = eng::child(getUINode(), holeName(hole));
    // A mole that is gone has emptied itself but its node still hangs in the hole, so the old node
    // is cleared out here.
    holeNode->removeAllChildren();
    mole->setPosition(0, 0);
    holeNode->addChild(mole);
    moles_.push_back(mole);
}

// Matches by address; a mole that is no longer listed changes nothing. The list's reference is
// dropped, so a caller that is the mole itself must hold its own.
void DaDiShuView::removeDiShu(DiShuView* mole) {
    std::erase_if(moles_, [mole](const auto& m) { return m.get() == mole; });
}

bool DaDiShuView::onTouchBegan(const eng::Touch& touch) {
    if (getIsGameOver()) return true;
    for (const auto& mole : moles_) {
        auto picture = pictureOf(*mole);
        // A struck mole stays listed until its ending has played, so the died flag is what keeps a
        // second tap from striking it again.
        if (mole->getIsDied() || !getIsClickNode(picture.get(), touch.getLocation())) continue;
        auto keep = mole;  // striking may take it off the list
        // The picture moves inside its mole, so its place is taken through world space into the UI
        // node's space, where the hammer and the "+1" are put.
        const eng::Vec2 at = getUINode()->convertToNodeSpace(
            picture->getParent()->convertToWorldSpace(picture->getPosition()));
        mole->onDied(true);
        if (!mole->getIsZhaDan()) addPopUp(at);
        addHammer(at);
        // The wait equals DiShuView's kStruckSeconds, so the game ends about when the bomb goes
        // off; change the two together.
        if (mole->getIsZhaDan())
            getUINode()->runAction(
                act::sequence(act::delay(kBombSeconds), act::call([this] { onGameOver(); })));
        // One touch strikes one mole, even where two pictures overlap.
        break;
    }
    return true;
}

void DaDiShuView::addPopUp(eng::Vec2 at) {
    auto plus = eng::Sprite::create(kPopUpPicture);
    plus->setPosition(at);
    getUINode()->addChild(plus);
    plus->runAction(
        act::sequence(act::spawn(act::moveBy(kPopUpSeconds, {0, kPopUpRise}), act::fadeTo(kPopUpSeconds, 0)),
                      act::removeSelf()));
}

void DaDiShuView::addHammer(eng::Vec2 at) {
    auto hammer = eng::Sprite::create(kHammerPicture);
    hammer->setAnchorPoint({1.0f, 0.0f});
    // The anchor is the lower right corner, which is also the pivot of the swing. With a mole at x
    // 300 and a hammer 120 wide the pivot is at 420, so the unrotated picture would reach back to
    // 300.
    hammer->setPosition(at.x + hammer->getContentSize().width, at.y);
    hammer->setRotation(kHammerRaised);
    getUINode()->addChild(hammer);
    hammer->runAction(act::sequence(act::rotateTo(kHammerSeconds, kHammerDown), act::removeSelf()));
}

// Stopping a picture's actions also drops the onDied(false) at their end, so moles still up stay
// standing when play stops.
void DaDiShuView::stopPlay() {
    unschedule("updateShow");
    for (const auto& mole : moles_)
        if (auto picture = pictureOf(*mole)) picture->stopAllActions();
}

// Both nodes need pausing: the rise, the fall and the hop run on the picture, while the wait after
// a strike runs on the mole itself.
void DaDiShuView::pausePieces() {
    for (const auto& mole : moles_) {
        mole->pause();
        if (auto picture = pictureOf(*mole)) picture->pause();
    }
}

void DaDiShuView::resumePieces() {
    for (const auto& mole : moles_) {
        mole->resume();
        if (auto picture = pictureOf(*mole)) picture->resume();
    }
}

std::shared_ptr<MiniGameResultView> DaDiShuView::createResult() const {
    return DaDiShuGameOverView::create();
}

std::shared_ptr<MiniGamePauseView> DaDiShuView::createPause() const {
    return DaDiShuPauseView::create();
}

}  // namespace velk
