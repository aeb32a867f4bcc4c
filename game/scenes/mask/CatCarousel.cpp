#include "scenes/mask/CatCarousel.h"

#include "actions/Actions.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "kit/CatActor.h"
#include "kit/Pulse.h"
#include "kit/VelkBaseView.h"
#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "minigames/MiniStoreView.h"
#include "services/layouts/VelkReaderManager.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kFade = 0.5f;
constexpr float kTitleTurn = 2.0f;
constexpr float kSlide = 100.0f;

void playClick() {
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
}

bool hits(const eng::NodePtr& node, eng::Vec2 at) {
    return VelkBaseView::getIsClickNode(node.get(), at);
}

void startArrowPulse(eng::Node& arrow, float secondStage) {
    arrow.runAction(pulse(arrow, 0.9f, secondStage));
}

}  // namespace

void CatCarousel::start(VelkBaseView& scene, CatActor& actor) {
    scene_ = &scene;
    actor_ = &actor;
    auto arrows =
        VelkReaderManager::getActionNodeFromStudio("Next.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL, true);
    arrows_ = arrows;
    scene.addChild(arrows, kArrowsZ);
    for (auto& cat : getChoiceCats()) {
        const int tag = cat->getTag();
        if (tag >= 1 && tag <= kCatCount) homes_[static_cast<size_t>(tag - 1)] = cat->getPosition();
    }
    showTitle();
    auto choice = getChoice();
    animateCat(eng::child(choice, "cat1"));
    eng::child(choice, "cat2")->setOpacity(1);
    eng::child(choice, "cat3")->setOpacity(1);
    eng::child(arrows, "last")->setOpacity(1);
    startArrowPulse(*eng::child(arrows, "next"), 1.2f);
}

eng::NodePtr CatCarousel::getChoice() const {
    return eng::child(scene_->getUINode(), "xuanmao");
}

std::vector<eng::NodePtr> CatCarousel::getChoiceCats() const {
    std::vector<eng::NodePtr> cats;
    for (auto& child : getChoice()->getChildren()) {
        const auto& name = child->getName();
        if (name != "next" && name != "last" && name != "title") cats.push_back(child);
    }
    return cats;
}

eng::NodePtr CatCarousel::getShownCat() const {
    for (auto& cat : getChoiceCats())
        if (cat->getOpacity() > 1) return cat;
    return nullptr;
}

eng::NodePtr CatCarousel::getChoiceCat(int tag) const {
    for (auto& cat : getChoiceCats())
        if (cat->getTag() == tag) return cat;
    return nullptr;
}

bool CatCarousel::isCatLocked(int cat) {
    auto* data = VelkData::getInstance();
    return (cat == 2 && !data->getOpenMapStep3()) || (cat == 3 && !data->getOpenMapStep4());
}

void CatCarousel::showTitle() {
    for (auto& picture : eng::child(getChoice(), "title")->getChildren()) {
        eng::Node* p = picture.get();
        VelkBaseView* scene = scene_;
        auto in = act::call([scene, p] { scene->decodeNodeVisibleTrue(p); });
        auto out = act::call([scene, p] { scene->decodeNodeVisibleFalse(p); });
        // The two title pictures take turns every 2 s.
        if (p->getName() == "ti1")
            p->runAction(
                act::repeatForever(act::sequence(in, act::delay(kTitleTurn), out, act::delay(kTitleTurn))));
        else if (p->getName() == "ti2")
            p->runAction(
                act::repeatForever(act::sequence(act::delay(kTitleTurn), in, act::delay(kTitleTurn), out)));
    }
}

void CatCarousel::animateCat(const eng::NodePtr& cat) {
    cat->stopAllActions();
    auto head = eng::child(cat, "CatTou");
    head->runAction(CatActor::sway(*head, 3, 0.5f));
    auto tail = eng::child(cat, "CatWeiBa");
    tail->runAction(CatActor::sway(*tail, 5, 0.2f));
    // The scene runs the blink, a new cycle at every call while earlier ones keep running.
    actor_->startBlink(*scene_, {eng::child(head, "CatBiYan"), eng::child(head, "CatEye")});
}

std::optional<bool> CatCarousel::onTouch(eng::Vec2 at) {
    if (hits(eng::child(getChoice(), "title"), at)) {
        eng::logInfo("dianjia4");
        return false;
    }
    auto arrows = getArrows();
    if (auto next = eng::child(arrows, "next"); hits(next, at) && next->getOpacity() == 255)
        return onArrow(1);
    if (auto last = eng::child(arrows, "last"); hits(last, at) && last->getOpacity() == 255)
        return onArrow(-1);
    return onChooseCat(at);
}

// Next (+1) or back (-1).
bool CatCarousel::onArrow(int step) {
    auto shown = getShownCat();
    const int old = shown ? shown->getTag() : 0;
    const int n = old + step;
    auto target = getChoiceCat(n);
    // A second tap while the cats still cross over finds the leaving cat; a cat beyond the
    // three is not there to show.
    if (!shown || !target) return true;
    playClick();
    shown->stopAllActions();
    shown->setOpacity(254);
    VelkData::getInstance()->setCatType(n);
    slideCatAway(*shown, kSlide * static_cast<float>(step));
    bringCatIn(target);
    scene_->removeChildByTag(kStoreTag);
    if (step > 0)
        updateArrowsForward(old, n);
    else
        updateArrowsBack(n);
    return true;
}

void CatCarousel::updateArrowsForward(int from, int to) {
    auto arrows = getArrows();
    if (from == 1) {
        auto last = eng::child(arrows, "last");
        last->runAction(act::fadeTo(kFade, 255));
        startArrowPulse(*last, 1.2f);
    }
    if (to == kCatCount) {
        auto next = eng::child(arrows, "next");
        next->stopAllActions();
        next->setOpacity(1);
    }
    if (isCatLocked(to)) openStore();
}

void CatCarousel::updateArrowsBack(int to) {
    auto arrows = getArrows();
    auto next = eng::child(arrows, "next"), last = eng::child(arrows, "last");
    if (to == 1) {
        last->stopAllActions();
        last->setOpacity(1);
        if (next->getOpacity() != 255) {
            next->runAction(act::fadeTo(kFade, 255));
            startArrowPulse(*next, 1.0f);
        }
    }
    if (to == 2) {
        if (isCatLocked(2)) openStore();
        next->setOpacity(255);
        startArrowPulse(*next, 1.2f);
    }
}

void CatCarousel::slideCatAway(eng::Node& cat, float dx) {
    const int tag = cat.getTag();
    const eng::Vec2 home =
        tag >= 1 && tag <= kCatCount ? homes_[static_cast<size_t>(tag - 1)] : cat.getPosition();
    cat.runAction(
        act::sequence(act::spawn(act::fadeTo(kFade, 1), act::moveBy(kFade, {dx, 0})), act::place(home)));
}

void CatCarousel::bringCatIn(const eng::NodePtr& cat) {
    std::weak_ptr<eng::Node> weak = cat;
    cat->runAction(act::sequence(act::fadeTo(kFade, 255), act::call([this, weak] {
                                     if (auto c = weak.lock()) animateCat(c);
                                 })));
}

void CatCarousel::openStore() {
    // The store sells the cat it is shown over: an arrow that moves on removes it.
    const int cat = VelkData::getInstance()->getCatType();
    lockOffer_ = LockOffer{cat, kCatCoins, cat == 2 ? kCatTwoVideos : kCatThreeVideos};
    auto store = MiniStoreView::create();
    store->setCoinNum(lockOffer_.coins);
    store->setVideoNum(lockOffer_.videos);
    std::weak_ptr<eng::Node> scene = scene_->self();
    store->onOpenDone = [this, scene, offer = lockOffer_] {
        if (scene.lock()) onLockBought(offer);
    };
    store->isStillLocked = [cat] { return isCatLocked(cat); };
    store->arrows = arrows_;
    store->sceneTouch = [scene](const eng::Touch& touch) {
        auto view = std::static_pointer_cast<VelkBaseView>(scene.lock());
        return view && view->onTouchBegan(touch);
    };
    scene_->addChild(store, kStoreZ, kStoreTag);
}

void CatCarousel::onLockBought(const LockOffer& offer) {
    scene_->runAction(act::sequence(act::delay(1.0f), act::call([] {
                                        auto size = eng::Director::instance().getWindowSize();
                                        VelkEffectLayer::getInstance()->addParticle(
                                            "sanhua.plist", eng::Vec2{size.width / 2, size.height / 2}, true);
                                    })));
    auto* data = VelkData::getInstance();
    if (offer.cat == 2) data->setOpenMapStep3(true);
    if (offer.cat == 3) data->setOpenMapStep4(true);
    // Saved by the store, in the same write as the coins or the video count that opened the cat.
}

std::optional<bool> CatCarousel::onChooseCat(eng::Vec2 at) {
    for (auto& choice : getChoiceCats()) {
        if (choice->getOpacity() != 255) continue;
        for (auto& part : choice->getChildren()) {
            if (!hits(part, at)) continue;
            const int cat = choice->getTag();
            if (isCatLocked(cat)) return false;
            getArrows()->setVisible(false);
            playClick();
            VelkEffectLayer::getInstance()->addParticle("xiaoxing.plist", part.get(), false);
            getChoice()->runAction(act::spawn(act::fadeTo(kFade, 1), act::scaleTo(kFade, 1)));
            if (onChosen) onChosen(cat);
            return true;
        }
    }
    return std::nullopt;
}

}  // namespace velk
