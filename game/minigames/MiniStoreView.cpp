#include "minigames/MiniStoreView.h"

#include <string>

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/ModalDialogs.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "minigames/SelectGameView.h"
#include "nodes/Label.h"
#include "nodes/ProgressBar.h"
#include "nodes/Sprite.h"
#include "services/coins/VelkCoinManager.h"
#include "services/layouts/VelkReaderManager.h"
#include "services/locks/VelkLockManager.h"
#include "state/SaturatingSum.h"
#include "state/VelkData.h"
#include "state/VelkLocalManager.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr float kGrow = 0.5f;
constexpr float kShutDelay = 1.4f;
constexpr float kCountDelay = 0.3f;

// A need of zero or less counts as met, which also avoids dividing by zero. 3 of 4 gives 75; the
// result is not capped, so 250 of 200 gives 125.
float percentOf(int have, int need) {
    return need > 0 ? static_cast<float>(have) / static_cast<float>(need) * 100.0f : 100.0f;
}

void showNumbers(const eng::NodePtr& part, int have, int need) {
    eng::child<eng::Label>(part, "num")->setString(std::to_string(have));
    eng::child<eng::Label>(part, "max")->setString(std::to_string(need));
    eng::child<eng::ProgressBar>(part, "progress")->setPercentage(percentOf(have, need));
}

}  // namespace

void MiniStoreView::onEnter() {
    VelkData::getInstance()->setRewardVideoStepView(self());
    VelkBaseView::onEnter();
}

void MiniStoreView::onExit() {
    auto* data = VelkData::getInstance();
    if (data->getRewardVideoStepView().get() == this) data->setRewardVideoStepView(nullptr);
    // What this store sold can no longer be bought through it: an open confirmation closes unpaid.
    VelkCoinManager::getInstance()->cancelPurchase();
    removeView();
    VelkBaseView::onExit();
}

void MiniStoreView::onRun() {
    addGrayLayer();
    auto window = eng::Director::instance().getWindowSize();
    auto lock = eng::Sprite::create(kLockPicture);
    lock->setName(kLockName);
    lock->setPosition(window.width * 0.5f, window.height * 0.5f);
    lock->setScale(0);
    addChild(lock);
    // The padlock starts growing 0.2 s after the store becomes visible at 1.3 s and is full size
    // at 2.0 s, before the panel is due.
    lock->runAction(act::sequence(
        act::delay(1.5f),
        act::easeBackOut(act::scaleTo(kGrow, VelkScreenManager::getScreenSmallScale680_1024()))));

    setVisible(false);
    runAction(
        act::sequence(act::delay(1.3f), act::show(), act::delay(1.0f), act::call([this] { onPanelDue(); })));
}

void MiniStoreView::onPanelDue() {
    if (videoNum_ > 0 && VelkData::getInstance()->getRewardVideoStepNum() >= videoNum_) {
        onOpened();
        VelkLocalManager::getInstance()->onWriteLocal();
    } else {
        addView();
    }
}

bool MiniStoreView::isForSale() const {
    return isRunning() && !opened_ && (!isStillLocked || isStillLocked());
}

void MiniStoreView::setArrowsVisible(bool visible) const {
    if (auto shown = arrows.lock()) shown->setVisible(visible);
}

bool MiniStoreView::arrowsVisible() const {
    auto shown = arrows.lock();
    return shown && shown->isVisible();
}

void MiniStoreView::addView() {
    if (getUINode()) return;
    auto panel = VelkReaderManager::getNodeFromStudio680_1024(kLayout, ALIGN_CENTER, SCALE_SMALL);
    markModal(*panel);
    VelkEffectLayer::getInstance()->addChild(panel);
    setUINode(panel);
    closing_ = false;
    onChangeNum();
    auto grow = [] { return act::easeBackOut(act::scaleTo(kGrow, 1.0f)); };
    auto hideArrows = [this] {
        return act::call([shown = arrows] {
            if (auto node = shown.lock()) node->setVisible(false);
        });
    };
    auto bg = eng::child(panel, "bg"), video = eng::child(panel, "video"), buy = eng::child(panel, "buy");
    for (const auto& part : {bg, video, buy}) part->setScale(0);
    bg->runAction(act::sequence(grow(), hideArrows()));
    video->runAction(act::sequence(act::delay(0.7f), grow(), hideArrows()));
    buy->runAction(act::sequence(act::delay(0.9f), grow()));
}

void MiniStoreView::removeView() {
    auto panel = getUINode();
    if (!panel || closing_) return;
    closing_ = true;
    auto shrink = [] { return act::easeBackIn(act::scaleTo(kGrow, 0.0f)); };
    auto bg = eng::child(panel, "bg"), video = eng::child(panel, "video"), buy = eng::child(panel, "buy");
    // The opening's own steps (hiding the arrows again) must not run after this.
    for (const auto& part : {bg, video, buy}) part->stopAllActions();
    bg->runAction(act::sequence(act::delay(0.9f), shrink()));
    video->runAction(act::sequence(act::delay(0.2f), shrink(), act::call([shown = arrows] {
                                       if (auto node = shown.lock()) node->setVisible(true);
                                   })));
    buy->runAction(shrink());
    // The panel takes itself away, so it goes even when the store has gone first.
    panel->runAction(act::sequence(act::delay(kShutDelay), act::removeSelf()));
}

void MiniStoreView::onChangeNum() {
    auto panel = getUINode();
    if (!panel) return;
    showNumbers(eng::child(panel, "buy"), VelkData::getInstance()->getCoinNum(), coinNum_);
    showNumbers(eng::child(panel, "video"), VelkData::getInstance()->getRewardVideoStepNum(), videoNum_);
}

bool MiniStoreView::onTouchBegan(const eng::Touch& touch) {
    auto keepSelf = self();
    if (sceneTouch && sceneTouch(touch)) return true;

    setClickNode(nullptr);
    const eng::Vec2 at = touch.getLocation();
    if (auto panel = getUINode()) {
        if (closing_) return true;
        auto close = eng::childAtPath(panel, "bg/close");
        for (const auto& button :
             {eng::childAtPath(panel, "video/see"), eng::childAtPath(panel, "buy/buy"),
              eng::childAtPath(panel, "buy/minigame"), close->getOpacity() == 255 ? close : eng::NodePtr{}}) {
            if (getIsClickNode(button.get(), at)) {
                setClickNode(button);
                break;
            }
        }
        return true;
    }
    auto lock = getChildByName(kLockName);
    if (getIsClickNode(lock.get(), at)) {
        setClickNode(lock);
        arrowsBeforeTouch_ = arrowsVisible();
        setArrowsVisible(false);
    }
    return true;
}

void MiniStoreView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    if (!button) return;
    setClickNode(nullptr);
    auto keepSelf = self();
    const std::string& name = button->getName();
    if (name == kLockName) {
        onPanelDue();
    } else if (name == "close") {
        button->setOpacity(254);
        removeView();
    } else if (name == "see") {
        VelkLockManager::getInstance()->onClickNodeLock(nullptr);
    } else if (name == "buy") {
        std::weak_ptr<eng::Node> weak = self();
        auto store = [weak] { return std::static_pointer_cast<MiniStoreView>(weak.lock()); };
        auto* coins = VelkCoinManager::getInstance();
        coins->onCoinDone = [store] {
            if (auto s = store()) s->onOpened();
        };
        coins->isStillForSale = [store] {
            auto s = store();
            return s && s->isForSale();
        };
        coins->onBuy(coinNum_);
        removeView();
    } else if (name == "minigame") {
        VelkMainLayer::getInstance()->addChild(SelectGameView::create());
        removeView();
    }
}

void MiniStoreView::onTouchCancelled(const eng::Touch&) {
    auto button = getClickNode();
    setClickNode(nullptr);
    // A panel that opened meanwhile keeps the arrows hidden itself.
    if (button && button->getName() == kLockName && !getUINode()) setArrowsVisible(arrowsBeforeTouch_);
}

void MiniStoreView::onRewardVideoCloseCallBack() {
    runAction(act::sequence(act::delay(kCountDelay), act::call([this] { onVideoCounted(); })));
}

void MiniStoreView::onVideoCounted() {
    auto keepSelf = self();
    auto* data = VelkData::getInstance();
    const int counter = saturatingAdd(data->getRewardVideoStepNum(), 1);
    data->setRewardVideoStepNum(counter);
    onChangeNum();
    // The count and the cat it opens are saved in the same write.
    if (counter >= videoNum_) onOpened();
    VelkLocalManager::getInstance()->onWriteLocal();
}

void MiniStoreView::onOpened() {
    auto keepSelf = self();
    opened_ = true;
    if (onOpenDone) onOpenDone();
    // A shutting panel brings the arrows back itself; without one they come back now.
    if (getUINode())
        removeView();
    else
        setArrowsVisible(true);
    removeFromParent();
}

}  // namespace velk
