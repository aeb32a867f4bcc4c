#include "minigames/JieShuiGuoView.h"

#include <string>

#include "actions/Actions.h"
#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "minigames/JieShuiGuoGameOverView.h"
#include "minigames/JieShuiGuoPauseView.h"
#include "minigames/ShuiGuoView.h"
#include "nodes/Sprite.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RandomDraw.h"

namespace velk {
namespace {

namespace act = eng::act;

const MiniGameFiles kFiles = {
    .background = "minigame/jieshuiguo/jieshuiguo_bg.csb",
    .ui = "minigame/jieshuiguo/jieshuiguo.csb",
    .uiAlign = ALIGN_CENTER,
    .pauseButton = "minigame/jieshuiguo/A2.png",
    .timeUpSound = "minigame/jieshuiguo/guoguan.mp3",
};

constexpr const char* kPopUpPicture = "minigame/jieshuiguo/plus.png";
constexpr const char* kCatchSound = "minigame/jieshuiguo/jieshuiguo.mp3";
constexpr const char* kBombSound = "minigame/jieshuiguo/zhadan.mp3";
constexpr const char* kBombBurst = "minigame/jieshuiguo/baozha.plist";

eng::NodePtr pictureOf(const ShuiGuoView& piece) {
    return piece.getChildByName("shuiguo");
}

}  // namespace

// One finger drags the basket; a second one would snatch it.
JieShuiGuoView::JieShuiGuoView() : VelkMiniGameView(kFiles) {
    setFollowsOneFinger(true);
}

void JieShuiGuoView::onRun() {
    buildBoard();
    updateShow(0);
}

// The spawner keeps its 2 s interval, as updateShow does not schedule itself again. Some twenty
// catch checks fall between two spawns.
void JieShuiGuoView::startPlay() {
    schedule("updateShow", kSpawnSeconds, [this](float dt) { updateShow(dt); });
    schedule("updateHit", kCatchSeconds, [this](float dt) { updateHit(dt); });
}

void JieShuiGuoView::updateShow(float) {
    onAddShuiGuo();
    if (randomBelow(3) == 0) onAddShuiGuo();
}

void JieShuiGuoView::updateHit(float) {
    onDecodeHit();
}

void JieShuiGuoView::onAddShuiGuo() {
    auto piece = ShuiGuoView::create();
    addChild(piece, kPieceZ);
    fruits_.push_back(piece);
}

// Matches by address, so a piece already off the list changes nothing. The list's reference goes
// with it; whoever still uses the piece must hold another.
void JieShuiGuoView::removeShuiGuo(ShuiGuoView* piece) {
    std::erase_if(fruits_, [piece](const auto& f) { return f.get() == piece; });
}

eng::NodePtr JieShuiGuoView::basket() const {
    return eng::childAtPath(getUINode(), "lanzi_hou/lanzi");
}

bool JieShuiGuoView::onTouchBegan(const eng::Touch& touch) {
    // Forgets the last drag, so a touch that begins beside the basket moves nothing.
    setClickNode(nullptr);
    if (getIsGameOver()) return true;
    auto b = basket();
    // The test is made on "lanzi" but its parent "lanzi_hou" is what gets dragged, so front and
    // back move together.
    if (getIsClickNode(b.get(), touch.getLocation())) setClickNode(eng::child(getUINode(), "lanzi_hou"));
    return true;
}

void JieShuiGuoView::onTouchMoved(const eng::Touch& touch) {
    auto moving = getClickNode();
    if (getIsGameOver() || !moving || !moving->getParent()) return;
    // Only sideways: the basket keeps its height, and may be dragged partly off screen.
    moving->setPositionX(moving->getParent()->convertToNodeSpace(touch.getLocation()).x);
}

// The piece's position must pass the basket's rectangle test, lie no lower than the basket's
// position, and lie within half a width of it on either side. With the basket at x 300 and 200
// wide, the holder's span from 200 to 400 counts, ends included: a piece at 390 is in, one at 410
// is out.
bool JieShuiGuoView::isInBasket(const ShuiGuoView& piece) const {
    auto b = basket();
    auto* holder = b->getParent();
    if (!holder) return false;
    const eng::Vec2 p = piece.getParent()->convertToWorldSpace(piece.getPosition());
    const eng::Vec2 at = b->getPosition();
    // The basket's own scale is left out of its width here: the mouth is what counts.
    const float half = b->getContentSize().width * 0.5f;
    // The last argument is the piece's height as drawn, with its scale applied.
    return getIsClickNodeRect(b.get(), p, piece.getContentSize().height * piece.getScaleY()) &&
           holder->convertToWorldSpace(at).y <= p.y &&
           holder->convertToWorldSpace({at.x - half, at.y}).x <= p.x &&
           holder->convertToWorldSpace({at.x + half, at.y}).x >= p.x;
}

// Handles one piece per check: two lying in the basket together are taken on successive checks,
// about 0.1 s apart, the earlier spawned first.
void JieShuiGuoView::onDecodeHit() {
    for (const auto& piece : fruits_) {
        if (!isInBasket(*piece)) continue;
        auto keep = piece;  // catching takes it off the list
        if (piece->getIsZhaDan()) {
            VelkSoundManager::getInstance()->onPlayEffect(kBombSound);
            VelkEffectLayer::getInstance()->addParticle(kBombBurst, piece.get(), true);
            onGameOver();
        } else {
            // Comes before onDied because the pile picture takes its texture from the piece's own
            // picture.
            onCatch(*piece);
        }
        piece->onDied();
        // Leaving here also matters for the loop, which must not go on over a list that has just
        // lost an entry.
        return;
    }
}

// Drops a copy of the fruit's picture into the basket, scores, and floats a "+1". The copy is a
// child of the basket and so travels with it.
void JieShuiGuoView::onCatch(ShuiGuoView& piece) {
    VelkSoundManager::getInstance()->onPlayEffect(kCatchSound);
    auto b = basket();
    auto picture = std::dynamic_pointer_cast<eng::Sprite>(pictureOf(piece));
    auto pile = eng::Sprite::createWithTexture(picture ? picture->getTexture() : nullptr);
    const eng::Size size = b->getContentSize();
    // The draw of 0 to 39 less 20 shifts the picture by -20 to +19 from the middle; in a basket
    // 200 wide it lands between x 80 and 119.
    const float x = size.width * 0.5f + static_cast<float>(randomBelow(40)) - 20;
    pile->setPosition(x, size.height);
    b->addChild(pile, -1);
    // Adds 10 to 39 to the picture's own height, so a picture 60 high comes to rest between 70 and
    // 99.
    const float rest = pile->getContentSize().height + 10 + static_cast<float>(randomBelow(30));
    // Plain pointers, because a shared one to the pile inside its own action would keep the pile
    // alive. The action runs on the pile, which is the basket's child.
    eng::Node* holder = b.get();
    eng::Node* landed = pile.get();
    // Past the first picture in the basket, each new one stays only half of the time.
    pile->runAction(act::sequence(act::moveTo(kPileSeconds, {x, rest}), act::call([holder, landed] {
                                      // The count includes the picture that has just landed: a
                                      // count of 1 keeps it, 2 or more leaves it to the draw.
                                      if (holder->getChildrenCount() > 1 && randomBelow(2) == 1)
                                          landed->removeFromParent();
                                  })));
    addPoint();

    auto plus = eng::Sprite::create(kPopUpPicture);
    // Goes from basket space through world space to the UI node, so the "+1" rises in place even
    // if the basket is dragged away.
    plus->setPosition(getUINode()->convertToNodeSpace(b->convertToWorldSpace(pile->getPosition())));
    getUINode()->addChild(plus);
    plus->runAction(
        act::sequence(act::spawn(act::moveBy(kPopUpSeconds, {0, kPopUpRise}), act::fadeTo(kPopUpSeconds, 0)),
                      act::removeSelf()));
}

// Both timers must go: with updateHit left running, pieces could still be caught after play stops.
// Pieces are paused, not removed, and hang where they were.
void JieShuiGuoView::stopPlay() {
    unschedule("updateShow");
    unschedule("updateHit");
    for (const auto& piece : fruits_) piece->pause();
}

void JieShuiGuoView::pausePieces() {
    for (const auto& piece : fruits_) piece->pause();
}

void JieShuiGuoView::resumePieces() {
    for (const auto& piece : fruits_) {
        piece->resume();
        if (auto picture = pictureOf(*piece)) picture->resume();
    }
}

std::shared_ptr<MiniGameResultView> JieShuiGuoView::createResult() const {
    return JieShuiGuoGameOverView::create();
}

std::shared_ptr<MiniGamePauseView> JieShuiGuoView::createPause() const {
    return JieShuiGuoPauseView::create();
}

}  // namespace velk
