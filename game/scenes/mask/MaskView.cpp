#include "scenes/mask/MaskView.h"

#include <string>

#include "actions/Actions.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "kit/Pulse.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "minigames/MiniStoreView.h"
#include "nodes/Sprite.h"
#include "scenes/mask/MaskCloseUps.h"
#include "scenes/mask/MaskFruit.h"
#include "scenes/mask/MaskToolView.h"
#include "services/layouts/VelkReaderManager.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kFade = 0.5f;
constexpr float kTitleTurn = 2.0f;
constexpr float kChoiceSlide = 100.0f;
constexpr float kSliceDrop = 200.0f;

const bool registered = VelkScreenManager::setViewFactory(SCENE_MASK, [] { return MaskView::create(); });

void playClick() {
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
}

bool hits(const eng::NodePtr& node, eng::Vec2 at) {
    return VelkBaseView::getIsClickNode(node.get(), at);
}

}  // namespace

std::weak_ptr<MaskView> MaskView::MaskViewInstance;

std::shared_ptr<MaskView> MaskView::create() {
    return createView<MaskView>();
}

void MaskView::onRun() {
    MaskViewInstance = std::static_pointer_cast<MaskView>(self());
    openScreen({"1_bj.csb", ALIGN_CENTER, SCALE_BIG}, {"1.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL});
    auto arrows =
        VelkReaderManager::getActionNodeFromStudio("Next.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL, true);
    arrowsNode_ = arrows;
    addChild(arrows, kArrowsZ);

    for (auto& cat : getChoiceCats()) {
        int tag = cat->getTag();
        if (tag >= 1 && tag <= kCatCount) choiceHomes_[static_cast<size_t>(tag - 1)] = cat->getPosition();
    }
    Title();
    onXuanCatInit();
    for (const char* sound : {"chuifengji.mp3", "jiandao.mp3", "hecai.mp3", "pentou.mp3", "shua.mp3"})
        VelkSoundManager::getInstance()->onPreloadEffect(sound);
}

eng::NodePtr MaskView::getCat() const {
    return eng::child(getUINode(), "Cat");
}

eng::NodePtr MaskView::getXuanMao() const {
    return eng::child(getUINode(), "xuanmao");
}

std::vector<eng::NodePtr> MaskView::getChoiceCats() const {
    std::vector<eng::NodePtr> cats;
    for (auto& child : getXuanMao()->getChildren()) {
        const auto& name = child->getName();
        if (name != "next" && name != "last" && name != "title") cats.push_back(child);
    }
    return cats;
}

eng::NodePtr MaskView::getShownCat() const {
    for (auto& cat : getChoiceCats())
        if (cat->getOpacity() > 1) return cat;
    return nullptr;
}

eng::NodePtr MaskView::getChoiceCat(int tag) const {
    for (auto& cat : getChoiceCats())
        if (cat->getTag() == tag) return cat;
    return nullptr;
}

bool MaskView::isCatLocked(int cat) {
    auto* data = VelkData::getInstance();
    return (cat == 2 && !data->getOpenMapStep3()) || (cat == 3 && !data->getOpenMapStep4());
}

void MaskView::Title() {
    for (auto& picture : eng::child(getXuanMao(), "title")->getChildren()) {
        eng::Node* p = picture.get();
        auto in = act::call([this, p] { decodeNodeVisibleTrue(p); });
        auto out = act::call([this, p] { decodeNodeVisibleFalse(p); });
        // The two title pictures take turns every 2 s.
        if (p->getName() == "ti1")
            p->runAction(
                act::repeatForever(act::sequence(in, act::delay(kTitleTurn), out, act::delay(kTitleTurn))));
        else if (p->getName() == "ti2")
            p->runAction(
                act::repeatForever(act::sequence(act::delay(kTitleTurn), in, act::delay(kTitleTurn), out)));
    }
}

void MaskView::onXuanCatInit() {
    getCat()->setVisible(false);
    auto xuanmao = getXuanMao();
    onCatAction(eng::child(xuanmao, "cat1"));
    eng::child(xuanmao, "cat2")->setOpacity(1);
    eng::child(xuanmao, "cat3")->setOpacity(1);
    eng::child(getArrowsNode(), "last")->setOpacity(1);
    startArrowPulse(*eng::child(getArrowsNode(), "next"), 1.2f);
}

void MaskView::startArrowPulse(eng::Node& arrow, float secondStage) {
    arrow.runAction(pulse(arrow, 0.9f, secondStage));
}

void MaskView::onCatAction(const eng::NodePtr& cat) {
    cat->stopAllActions();
    auto head = eng::child(cat, "CatTou");
    head->runAction(CatActor::sway(*head, 3, 0.5f));
    auto tail = eng::child(cat, "CatWeiBa");
    tail->runAction(CatActor::sway(*tail, 5, 0.2f));
    // The scene runs the blink, a new cycle at every call while earlier ones keep running.
    actor_.startBlink(*this, {eng::child(head, "CatBiYan"), eng::child(head, "CatEye")});
}

bool MaskView::onTouchBegan(const eng::Touch& touch) {
    eng::logInfo("dianjia3");
    eng::Vec2 at = touch.getLocation();
    if (!getCat()->isVisible()) {
        if (hits(eng::child(getXuanMao(), "title"), at)) {
            eng::logInfo("dianjia4");
            return false;
        }
        auto arrows = getArrowsNode();
        if (auto next = eng::child(arrows, "next"); hits(next, at) && next->getOpacity() == 255)
            return onArrow(1);
        if (auto last = eng::child(arrows, "last"); hits(last, at) && last->getOpacity() == 255)
            return onArrow(-1);
        if (auto chosen = onChooseCat(at)) return *chosen;
    }

    auto cat = getCat();
    auto lian = eng::child(cat, "lian");
    auto left = eng::child(lian, "shuiguoleft"), right = eng::child(lian, "shuiguoright");
    if (hits(left, at) && getFruitTimeUp()) onSliceTapped(*left, leftSliceHome_);
    if (hits(right, at) && getFruitTimeUp()) onSliceTapped(*right, rightSliceHome_);
    onEarTapped(kLeftEar, true, at);
    onEarTapped(kRightEar, false, at);
    onCloseUpsTapped(at);
    return false;
}

// Next (+1) or back (-1) on the carousel.
bool MaskView::onArrow(int step) {
    auto shown = getShownCat();
    int old = shown ? shown->getTag() : 0;
    int n = old + step;
    auto target = getChoiceCat(n);
    // A second tap while the cats still cross over finds the leaving cat; a cat beyond the
    // three is not there to show.
    if (!shown || !target) return true;
    playClick();
    shown->stopAllActions();
    shown->setOpacity(254);
    VelkData::getInstance()->setCatType(n);
    slideChoiceCatAway(*shown, kChoiceSlide * static_cast<float>(step));
    bringChoiceCatIn(target);
    removeStore();

    auto arrows = getArrowsNode();
    auto next = eng::child(arrows, "next"), last = eng::child(arrows, "last");
    if (step > 0) {
        if (old == 1) {
            last->runAction(act::fadeTo(kFade, 255));
            startArrowPulse(*last, 1.2f);
        }
        if (n == 3) {
            next->stopAllActions();
            next->setOpacity(1);
        }
        if (isCatLocked(n)) onOpenLock();
        return true;
    }
    if (n == 1) {
        last->stopAllActions();
        last->setOpacity(1);
        if (next->getOpacity() != 255) {
            next->runAction(act::fadeTo(kFade, 255));
            startArrowPulse(*next, 1.0f);
        }
    }
    if (n == 2) {
        if (isCatLocked(2)) onOpenLock();
        next->setOpacity(255);
        startArrowPulse(*next, 1.2f);
    }
    return true;
}

void MaskView::slideChoiceCatAway(eng::Node& cat, float dx) {
    int tag = cat.getTag();
    eng::Vec2 home =
        tag >= 1 && tag <= kCatCount ? choiceHomes_[static_cast<size_t>(tag - 1)] : cat.getPosition();
    cat.runAction(
        act::sequence(act::spawn(act::fadeTo(kFade, 1), act::moveBy(kFade, {dx, 0})), act::place(home)));
}

void MaskView::bringChoiceCatIn(const eng::NodePtr& cat) {
    std::weak_ptr<eng::Node> weak = cat;
    cat->runAction(act::sequence(act::fadeTo(kFade, 255), act::call([this, weak] {
                                     if (auto c = weak.lock()) onCatAction(c);
                                 })));
}

void MaskView::removeStore() {
    removeChildByTag(kStoreTag);
}

void MaskView::onOpenLock() {
    // The store sells the cat it is shown over: an arrow that moves on removes it.
    const int cat = VelkData::getInstance()->getCatType();
    lockOffer_ = LockOffer{cat, kCatCoins, cat == 2 ? kCatTwoVideos : kCatThreeVideos};
    auto store = MiniStoreView::create();
    store->setCoinNum(lockOffer_.coins);
    store->setVideoNum(lockOffer_.videos);
    std::weak_ptr<eng::Node> weak = self();
    store->onOpenDone = [weak, offer = lockOffer_] {
        if (auto scene = std::static_pointer_cast<MaskView>(weak.lock())) scene->onLockBought(offer);
    };
    store->isStillLocked = [cat] { return isCatLocked(cat); };
    store->arrows = arrowsNode_;
    store->sceneTouch = [weak](const eng::Touch& touch) {
        auto scene = std::static_pointer_cast<MaskView>(weak.lock());
        return scene && scene->onTouchBegan(touch);
    };
    addChild(store, kStoreZ, kStoreTag);
}

void MaskView::onLockBought(const LockOffer& offer) {
    runAction(act::sequence(act::delay(1.0f), act::call([] {
                                auto size = eng::Director::instance().getWindowSize();
                                VelkEffectLayer::getInstance()->addParticle(
                                    "sanhua.plist", eng::Vec2{size.width / 2, size.height / 2}, true);
                            })));
    auto* data = VelkData::getInstance();
    if (offer.cat == 2) data->setOpenMapStep3(true);
    if (offer.cat == 3) data->setOpenMapStep4(true);
    // Saved by the store, in the same write as the coins or the video count that opened the cat.
}

std::optional<bool> MaskView::onChooseCat(eng::Vec2 at) {
    for (auto& choice : getChoiceCats()) {
        if (choice->getOpacity() != 255) continue;
        for (auto& part : choice->getChildren()) {
            if (!hits(part, at)) continue;
            int t = choice->getTag();
            if (isCatLocked(t)) return false;
            getArrowsNode()->setVisible(false);
            playClick();
            VelkEffectLayer::getInstance()->addParticle("xiaoxing.plist", part.get(), false);
            getXuanMao()->runAction(act::spawn(act::fadeTo(kFade, 1), act::scaleTo(kFade, 1)));
            onCatInit();
            auto cat = getCat();
            cat->setOpacity(1);
            cat->setVisible(true);
            VelkData::getInstance()->setCatType(t);
            auto number = std::to_string(t);
            auto body = eng::child<eng::Sprite>(cat, "mao");
            body->setTexture("1hl/MAO/mao_" + number + ".png");
            eng::child<eng::Sprite>(cat, "maowei")->setTexture("1hl/MAO/maowei" + number + ".png");
            body->setTag(t);
            cat->runAction(act::fadeTo(kFade, 255));
            eng::child(getUINode(), "dengzi2_8")->setVisible(false);
            if (auto panel = MaskToolView::create(std::static_pointer_cast<MaskView>(self())))
                addChild(panel);
            return true;
        }
    }
    return std::nullopt;
}

void MaskView::onCatInit() {
    auto cat = getCat();
    auto lian = eng::child(cat, "lian");
    auto left = eng::child(lian, "shuiguoleft"), right = eng::child(lian, "shuiguoright");
    for (const auto& node :
         {eng::child(cat, "tishi_Leftershi"), eng::child(cat, "tishi_Rightershi"), eng::child(cat, "zhuazi"),
          eng::child(cat, "zhijia"), eng::child(cat, "zhijia_0"), left, right, eng::child(lian, "mianmo")})
        node->setOpacity(1);
    leftSliceHome_ = left->getPosition();
    rightSliceHome_ = right->getPosition();
    for (auto& drop : eng::child(cat, "shuizhu")->getChildren()) drop->setOpacity(1);
    eng::childAtPath(cat, "zaluan/fengchui1_50")->setVisible(false);

    auto erduo = eng::child(cat, "erduo");
    for (const auto* ear : {&kLeftEar, &kRightEar}) {
        eng::child(erduo, ear->frame)->setOpacity(1);
        eng::child(erduo, ear->dirt)->setOpacity(1);
        for (int n = 1; n <= kCatCount; ++n)
            eng::child(erduo, std::string(ear->picture) + std::to_string(n))->setOpacity(1);
    }
    for (const auto& closeUp : kClawCloseUps) {
        auto node = eng::child(cat, closeUp.node);
        for (int n = 1; n <= kCatCount; ++n)
            eng::child(node, std::string(closeUp.picture) + std::to_string(n))->setOpacity(1);
    }
    for (int i = 1; i <= 6; ++i) eng::child(cat, "tishi" + std::to_string(i))->setVisible(false);
    onEye();
}

CatEyes MaskView::getFaceEyes() const {
    auto lian = eng::child(getCat(), "lian");
    return {eng::child(lian, "biyan"), eng::findChild(lian, "yanjing")};
}

void MaskView::onEye() {
    actor_.startBlink(*this, getFaceEyes());
}

void MaskView::onCloseEye(bool closed) {
    actor_.closeEyes(getFaceEyes(), closed);
}

int MaskView::getCatNumber() const {
    return eng::child(getCat(), "mao")->getTag();
}

void MaskView::onSliceTapped(eng::Node& slice, eng::Vec2 home) {
    auto cat = getCat();
    if (auto hand = eng::findChild(cat, "tishi1")) hand->removeFromParent();
    slice.runAction(act::sequence(act::spawn(act::moveBy(kFade, {0, -kSliceDrop}), act::fadeTo(kFade, 1)),
                                  act::place(home)));

    const auto* fruit = findFruitBySliceTag(slice.getTag());
    auto panel = MaskToolView::MaskToolViewInstance.lock();
    if (!fruit || !panel) return;
    auto page = eng::childAtPath(panel->getUINode(), "tool/tool7");
    // Of a locked fruit and its free twin, the twin comes back first if it is the one in use.
    std::string_view name = fruit->tool;
    if (!fruit->twin.empty() && !eng::child(page, fruit->twin)->isVisible()) name = fruit->twin;
    auto icon = eng::child(page, name);
    icon->setScale(0);
    icon->setVisible(true);
    VelkDropView::setToolShadowVisible(*icon, true);
    icon->runAction(act::scaleTo(kFade, 1));
}

void MaskView::onEarTapped(const EarCloseUp& ear, bool alsoByLayoutHint, eng::Vec2 at) {
    auto cat = getCat();
    auto marker = eng::child(cat, ear.marker);
    if (marker->getOpacity() != 255) return;
    if (!hits(marker, at) && !(alsoByLayoutHint && hits(eng::findChild(getUINode(), "tishi2"), at))) return;
    if (auto hand = eng::findChild(cat, "tishi2")) hand->removeFromParent();
    auto erduo = eng::child(cat, "erduo");
    erduo->setOpacity(255);
    marker->setOpacity(1);
    eng::child(erduo, ear.frame)->setOpacity(255);
    eng::child(erduo, std::string(ear.picture) + std::to_string(getCatNumber()))->setOpacity(255);
    eng::child(erduo, ear.dirt)->setOpacity(255);
}

void MaskView::onCloseUpsTapped(eng::Vec2 at) {
    auto cat = getCat();
    for (const auto& closeUp : kClawCloseUps) {
        auto hint = eng::findChild(cat, closeUp.hint);
        if (!hits(hint, at)) continue;
        hint->setVisible(false);
        auto node = eng::child(cat, closeUp.node);
        node->setOpacity(255);
        eng::child(node, std::string(closeUp.picture) + std::to_string(getCatNumber()))->setOpacity(255);
    }
}

void MaskView::onTouchEnded(const eng::Touch&) {
    // Scheduling the same key again changes nothing.
    if (getCat()->isVisible()) schedule("scheduleUpdate", 0, [this](float dt) { scheduleUpdate(dt); });
}

void MaskView::scheduleUpdate(float) {
    auto lian = eng::child(getCat(), "lian");
    if (eng::child(lian, "shuiguoleft")->getOpacity() != 1 ||
        eng::child(lian, "shuiguoright")->getOpacity() != 1 || !getFruitTimeUp())
        return;
    setFruitTimeUp(false);
    if (auto panel = MaskToolView::MaskToolViewInstance.lock()) panel->onCloseEye(false);
    eng::child(lian, "mianmo")
        ->runAction(act::sequence(act::fadeTo(kFade, 1), act::call([] {
                                      if (auto panel = MaskToolView::MaskToolViewInstance.lock()) {
                                          auto mask =
                                              eng::childAtPath(panel->getUINode(), "tool/tool6/mianmo");
                                          mask->setVisible(true);
                                          VelkDropView::setToolShadowVisible(*mask, true);
                                      }
                                  })));
}

}  // namespace velk
