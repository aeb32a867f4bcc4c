#include "scenes/dress/DressView.h"

#include <algorithm>

#include "actions/Actions.h"
#include "catalogue/CatCatalogue.h"
#include "catalogue/DressUpCatalogue.h"
#include "director/Director.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/dress/DressListView.h"
#include "scenes/dress/DressToolView.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

// Initialising this constant is what registers the scene's factory, so it happens during static
// initialisation and nothing needs to read the value.
const bool registered = VelkScreenManager::setViewFactory(SCENE_DRESS, [] { return DressView::create(); });

// Dereferences without a test, so ask only for lists that have a row: findDressSlot gives null for
// the empty categories.
const DressSlot& slotOf(DRESS_LIST list) {
    return *findDressSlot(list);
}

// Space kept between the list and what it must stay clear of, in window pixels.
constexpr float kListMargin = 6;

}  // namespace

std::shared_ptr<DressView> DressView::create() {
    return createView<DressView>();
}

void DressView::onRun() {
    openScreen({"4_bj.csb", ALIGN_CENTER, SCALE_BIG}, {"4.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL});
    auto panel = DressToolView::create();
    panel_ = panel;
    addChild(panel);
    list_ = DressListView::create();
    addChild(list_);
    list_->setVisible(false);
    // Comes after both the panel and the list are built, because it measures the one to place the
    // other.
    fitList();

    auto* data = VelkData::getInstance();
    const int type = data->getCatType();
    auto cat = getCat();
    addSaveFace(catalogue::numbered(catalogue::dressup::kOwnFace, type));
    // The two flags are raised together and only while the dress flag is still unset, so a later
    // visit that finds it set leaves the "first" flag alone.
    if (data->getMapMakeup() && !data->getMapDress()) {
        data->setMapDress(true);
        data->setMapDressFirst(true);
    }
    eng::child<eng::Sprite>(cat, "shen")->setTexture(catalogue::numbered(catalogue::cats::kDressBody, type));
    eng::child<eng::Sprite>(cat, "maowei")->setTexture(catalogue::numbered(catalogue::cats::kTail, type));
}

eng::NodePtr DressView::getCat() const {
    return eng::child(getUINode(), "cat");
}

void DressView::onAddList(int list) {
    list_->onAddList(list);
}

void DressView::addXieZi(bool withSparkle) {
    changeAtOnce(slotOf(DRESS_XIE), withSparkle);
}
void DressView::addErHuan(bool withSparkle) {
    changeAtOnce(slotOf(DRESS_ERHUAN), withSparkle);
}
void DressView::addTouFa(bool withSparkle) {
    changeAtOnce(slotOf(DRESS_TOUFA), withSparkle);
}
// Every caller asks with the flag set, which makes a choice fly; the flight has no quiet form.
void DressView::addTouShi(bool) {
    flyIn(slotOf(DRESS_TOUSHI));
}
void DressView::addXiangLian(bool) {
    flyIn(slotOf(DRESS_XIANGLIAN));
}
void DressView::addShouChi(bool) {
    flyIn(slotOf(DRESS_WANJU));
}
void DressView::address(bool) {
    flyIn(slotOf(DRESS_LIANYIQUN));
}

void DressView::address2() {
    onArrived(slotOf(DRESS_LIANYIQUN));
}
void DressView::addWanju() {
    onArrived(slotOf(DRESS_WANJU));
}

void DressView::onArrived(const DressSlot& slot) {
    const int n = (VelkData::getInstance()->*slot.get)();
    wear(slot, n);
    if (n != 0) sparkle(*eng::child(getCat(), slot.node));
}

void DressView::changeAtOnce(const DressSlot& slot, bool withSparkle) {
    const int n = (VelkData::getInstance()->*slot.get)();
    auto holder = eng::child(getCat(), slot.node);
    // Clearing before the test for 0 lets an empty choice leave the holder bare, without a
    // sparkle.
    holder->removeAllChildren();
    if (n == 0) return;
    holder->addChild(eng::Sprite::create(slot.picture(n)));
    if (withSparkle) sparkle(*holder);
}

void DressView::flyIn(const DressSlot& slot) {
    const int n = (VelkData::getInstance()->*slot.get)();
    if (n == 0) {
        wear(slot, 0);
        return;
    }
    auto cat = getCat();
    const std::string picture = slot.picture(n);
    auto flier = eng::Sprite::create(picture);
    flier->setName(picture);
    flier->setScale(0);
    cat->addChild(flier);
    const eng::Vec2 tap = list_->getLastTapLocation();
    // A dress starts from the tap taken in the design's points, as the cat's space would be if
    // the layout sat at the window's corner; the others start exactly under the finger.
    if (slot.list == DRESS_LIANYIQUN) {
        const float small = VelkScreenManager::getScreenSmallScale();
        // With a small scale of 0.5, a tap at (400, 300) puts the dress at (800, 600) in the cat's
        // space.
        flier->setPosition(tap.x / small, tap.y / small);
    } else {
        flier->setPosition(cat->convertToNodeSpace(tap));
    }
    const eng::Vec2 target = eng::child(cat, slot.node)->getPosition();
    // The callback is held by the flier's own action, so capturing a shared pointer would make the
    // flier keep itself alive. The slot is captured by reference and must outlive the flight.
    eng::Node* raw = flier.get();
    flier->runAction(
        act::sequence(act::spawn(act::scaleTo(kFlightTime, 1.0f), act::moveTo(kFlightTime, target)),
                      act::call([this, &slot, n, raw] { onLanded(slot, n, *raw); })));
}

// n is the choice as it was at take-off, so a dress's back part matches the picture that flew even
// if the stored choice has changed since.
void DressView::onLanded(const DressSlot& slot, int n, eng::Node& flier) {
    // The flier is named after its picture: of two quick choices, the one landing last stays.
    const std::string picture = flier.getName();
    // The name is copied before this, as the removal may destroy the flier; it must not be touched
    // afterwards.
    flier.removeFromParent();
    wear(slot, n, picture);
    sparkle(*eng::child(getCat(), slot.node));
}

void DressView::wear(const DressSlot& slot, int n, const std::string& picture) {
    auto cat = getCat();
    if (slot.list == DRESS_LIANYIQUN)
        eng::child<eng::Sprite>(cat, "dress_")->setTexture(catalogue::dressup::dressBackPicture(n));
    eng::child<eng::Sprite>(cat, slot.node)->setTexture(picture);
}

void DressView::wear(const DressSlot& slot, int n) {
    wear(slot, n, n == 0 ? std::string(slot.empty) : slot.picture(n));
}

void DressView::sparkle(const eng::Node& on) {
    VelkEffectLayer::getInstance()->addParticle(kSparkle, &on, false);
    VelkSoundManager::getInstance()->onPlayEffect(kChime);
}

void DressView::fitList() {
    auto panel = panel_.lock();
    auto list = list_ ? list_->getUINode() : nullptr;
    if (!panel || !list) return;
    auto listBg = eng::child(list, VelkListView::kBackgroundName);
    const float bottom = eng::child(panel->getUINode(), "bg")->getWorldBoundingBox().maxY() + kListMargin;
    float top = eng::Director::instance().getWindowSize().height;
    if (const auto& next = VelkButtonLayer::getInstance()->getNextButton())
        top = std::min(top, next->getWorldBoundingBox().minY() - kListMargin);
    const eng::Rect shown = listBg->getWorldBoundingBox();
    // A list already inside the band is left as laid out.
    if (shown.minY() >= bottom && shown.maxY() <= top) return;
    // Shrink the list about its right edge until it fits the band, then stand it on the panel.
    const eng::Vec2 rightEdge{fit::kDesignSize.width, 0};
    // Taken before the scaling, so that the difference measured afterwards is how far the right
    // edge has slipped.
    const float right = list->convertToWorldSpace(rightEdge).x;
    // With a band from 200 to 600, a list 500 high shrinks to 400 / 500 = 0.8 of its scale; one
    // 300 high is capped at 1 and only moved.
    const float shrink = std::min(1.0f, (top - bottom) / shown.size.height);
    list->setScale(list->getScaleX() * shrink, list->getScaleY() * shrink);
    eng::Vec2 at = list->getPosition();
    at.x += right - list->convertToWorldSpace(rightEdge).x;
    // The background is measured again here because the scaling has moved its lower edge.
    at.y += bottom - listBg->getWorldBoundingBox().minY();
    list->setPosition(at);
}

}  // namespace velk
