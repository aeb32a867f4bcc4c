#include "scenes/show/ShowView.h"

#include <cmath>

#include "actions/Actions.h"
#include "catalogue/CatCatalogue.h"
#include "catalogue/DressUpCatalogue.h"
#include "director/Director.h"
#include "kit/Balloons.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RandomDraw.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;
namespace items = catalogue::dressup;

// Initialising this constant is what registers the factory, so no other code has to call anything
// for it.
const bool registered = VelkScreenManager::setViewFactory(SCENE_SHOW, [] { return ShowView::create(); });

}  // namespace

std::shared_ptr<ShowView> ShowView::create() {
    return createView<ShowView>();
}

eng::NodePtr ShowView::getCat() const {
    return eng::child(getUINode(), "cat");
}

void ShowView::onRun() {
    // Empties the view first, so that running it again does not lay a second stage over the old
    // one.
    removeAllChildren();
    openScreen({"5_bj.csb", ALIGN_CENTER, SCALE_BIG}, {"5.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL});

    addXieZi();
    addErHuan();
    addXiangLian();
    addTouFa();
    address();
    addWanju();

    // The first burst as soon as the view's actions start, then one every 3 s.
    runAction(act::repeatForever(
        act::sequence(act::call([this] { addStarBurst(); }), act::delay(kStarBurstSeconds))));

    // One number picks the face, body and tail pictures, so that the three belong to the same cat.
    const int cat = VelkData::getInstance()->getCatType();
    addSaveFace(catalogue::numbered(catalogue::dressup::kOwnFace, cat));

    addBalloons(*this);

    auto catNode = getCat();
    // Only the textures change, so body and tail keep the place and drawing order the layout gave
    // them.
    eng::child<eng::Sprite>(catNode, "shen")
        ->setTexture(catalogue::numbered(catalogue::cats::kDressBody, cat));
    eng::child<eng::Sprite>(catNode, "maowei")->setTexture(catalogue::numbered(catalogue::cats::kTail, cat));

    VelkSoundManager::getInstance()->onPlayEffect(kCheer);
}

// The caller must have checked that there is an item, since clearing the holder without one would
// strip the layout's own look. The new sprite gets no position and so sits at the holder's origin.
void ShowView::wearInHolder(const char* holder, const std::string& picture) {
    auto node = eng::child(getCat(), holder);
    node->removeAllChildren();
    node->addChild(eng::Sprite::create(picture));
}

void ShowView::addXieZi() {
    if (int n = VelkData::getInstance()->getXieZi(); n != 0)
        wearInHolder("shoe", catalogue::numbered(items::kShoes.itemPicture, n));
}

void ShowView::addErHuan() {
    if (int n = VelkData::getInstance()->getErHuan(); n != 0)
        wearInHolder("earring", catalogue::numbered(items::kEarrings.itemPicture, n));
}

void ShowView::addXiangLian() {
    if (int n = VelkData::getInstance()->getXiangLian(); n != 0)
        wearInHolder("neck", catalogue::numbered(items::kNecklaces.itemPicture, n));
}

// Unlike the other slots this one asks for a number above 0, so a negative one also leaves the
// layout's hair alone.
void ShowView::addTouFa() {
    if (int n = VelkData::getInstance()->getTouFa(); n > 0)
        wearInHolder("hair", catalogue::numbered(items::kHair.itemPicture, n));
}

void ShowView::address() {
    const int n = VelkData::getInstance()->getLianYiQun();
    if (n == 0) return;
    wearInHolder("dress", catalogue::numbered(items::kDresses.itemPicture, n));
    eng::child<eng::Sprite>(getCat(), "dress_")->setTexture(catalogue::dressup::dressBackPicture(n));
}

void ShowView::addWanju() {
    const int n = VelkData::getInstance()->getShouChi();
    if (n == 0) return;
    auto toy = eng::child<eng::Sprite>(getCat(), "wanju");
    toy->setTexture(catalogue::numbered(items::kToys.itemPicture, n));
    // The sparkle is tied to the toy's node, not to a point on the screen as the star burst is.
    VelkEffectLayer::getInstance()->addParticle(kSparkle, toy.get(), false);
    VelkSoundManager::getInstance()->onPlayEffect(kChime);
}

void ShowView::addStarBurst() {
    const eng::Size window = eng::Director::instance().getWindowSize();
    // Whole points from 0 up to one less than the size: a window 960 wide gives x from 0 to 959.
    const long x = randomBelow(static_cast<long>(window.width));
    const long y = randomBelow(static_cast<long>(window.height));
    VelkEffectLayer::getInstance()->addParticle(
        kStarBurst, eng::Vec2{static_cast<float>(x), static_cast<float>(y)}, false);
}

bool ShowView::onTouchBegan(const eng::Touch& touch) {
    // Both begin at the same point, so the first move shifts the cat by what the finger travelled
    // and does not make it jump to the finger.
    touchStart_ = lastTouch_ = touch.getLocation();
    auto ui = getUINode();
    if (!ui) return false;
    auto cat = eng::findChild(ui, "cat");
    if (!getIsClickNode(cat.get(), touch.getLocation())) return false;
    setClickNode(cat);
    return true;
}

void ShowView::onTouchMoved(const eng::Touch& touch) {
    auto cat = getClickNode();
    if (!cat || cat->getName() != "cat" || !cat->getParent()) return;
    const eng::Node* parent = cat->getParent();
    // Both ends go through the parent's space because the layout is scaled: under a scale of 2, a
    // finger travel of 30 points moves the cat 15 units.
    const eng::Vec2 from = parent->convertToNodeSpace(lastTouch_);
    const eng::Vec2 to = parent->convertToNodeSpace(touch.getLocation());
    cat->setPosition(cat->getPosition() + (to - from));
    // Without this, each move would add the whole way again: touches at 10 and then 20 would shift
    // the cat by 30.
    lastTouch_ = touch.getLocation();
}

void ShowView::onTouchEnded(const eng::Touch& touch) {
    auto cat = getClickNode();
    if (!cat || cat->getName() != "cat") return;
    const eng::Vec2 moved = touch.getLocation() - touchStart_;
    // The cast drops the fraction, so 10.9 still counts as a tap and 11 does not. Negating the x
    // scale mirrors the cat at the same size, and a second tap turns it back.
    if (std::abs(static_cast<int>(moved.x)) <= kTapSlop && std::abs(static_cast<int>(moved.y)) <= kTapSlop)
        cat->setScaleX(-cat->getScaleX());
}

}  // namespace velk
