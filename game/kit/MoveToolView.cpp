#include "kit/MoveToolView.h"

#include <algorithm>
#include <string>

#include "actions/Actions.h"
#include "director/Director.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"
#include "services/locks/VelkLockManager.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {

void MoveToolView::moveStripTo(float seconds) {
    auto strip = eng::child(getUINode(), "tool");
    // A page move still running would otherwise pull the strip back to an older page.
    strip->stopActionByTag(kPageMoveTag);
    auto move = eng::act::moveTo(seconds, {(1.0f - static_cast<float>(currentPage_)) * kPageWidth, 0});
    move->setTag(kPageMoveTag);
    strip->runAction(move);
}

void MoveToolView::onInitPage(bool animated) {
    if (!animated)
        eng::child(getUINode(), "tool")->setPositionX((1.0f - static_cast<float>(maxPage_)) * kPageWidth);
    moveStripTo(animated ? kSnapTime : kIntroTime);

    addGuide();
    if (!addPageDots()) return;
    guide_->showArrows(currentPage_, maxPage_, dotRow());
    if (lastPage_ != currentPage_) {
        lastPage_ = currentPage_;
        onDecodePage();
    }
}

void MoveToolView::addGuide() {
    if (guide_) return;
    // Not while the strip slides: the hand would start where a tool has just been.
    guide_ = PanelGuide::create([this] {
        auto strip = eng::findChild(getUINode(), "tool");
        return strip && !strip->getActionByTag(kPageMoveTag) ? getGuideHint() : PanelGuide::Hint{};
    });
    addChild(guide_, PanelGuide::kHandZ);
}

eng::NodePtr MoveToolView::firstOnPage(const std::function<bool(const eng::Node&)>& wanted) const {
    auto strip = eng::findChild(getUINode(), "tool");
    auto page = strip ? eng::findChild(strip, "tool" + std::to_string(currentPage_)) : nullptr;
    if (!page) return nullptr;
    const auto& decorations = getPageDecorations();
    auto* locks = VelkLockManager::getInstance();
    for (const auto& node : page->getChildren()) {
        if (std::find(decorations.begin(), decorations.end(), node->getName()) != decorations.end()) continue;
        if (!getIsHittable(node.get()) || locks->getNodeIsLock(node.get()) || !wanted(*node)) continue;
        return node;
    }
    return nullptr;
}

PanelGuide::Hint MoveToolView::getGuideHint() const {
    return {firstOnPage([](const eng::Node&) { return true; }), nullptr};
}

eng::Rect MoveToolView::dotRow() const {
    const auto& dots = pageDots_->getChildren();
    eng::Rect row = dots.empty() ? eng::Rect{} : dots.front()->getWorldBoundingBox();
    for (const auto& dot : dots) row = row.united(dot->getWorldBoundingBox());
    return row;
}

bool MoveToolView::addPageDots() {
    if (!pageDots_) {
        pageDots_ = eng::Node::create();
        addChild(pageDots_);
    }
    pageDots_->removeAllChildren();
    float windowWidth = eng::Director::instance().getWindowSize().width;
    for (int i = 1; i <= maxPage_; ++i) {
        auto dot = eng::Sprite::create(i == currentPage_ ? "common/page_c.png" : "common/page_n.png");
        if (!dot->getTexture()) return false;
        dot->setScale(fit::smallScale());
        auto size = dot->getContentSize();
        float step = 1.5f * size.width * dot->getScaleX();
        dot->setPosition(
            (windowWidth - step * static_cast<float>(maxPage_)) / 2 + static_cast<float>(i - 1) * step,
            0.75f * size.height * dot->getScaleY());
        pageDots_->addChild(dot);
    }
    return true;
}

bool MoveToolView::onTouchBegan(const eng::Touch& touch) {
    pageAsked_ = 0;
    const bool claimed = pickOnPanel(touch);
    if (claimed && guide_) guide_->onTouchDown();
    return claimed;
}

bool MoveToolView::pickOnPanel(const eng::Touch& touch) {
    if (ToolView::onTouchBegan(touch)) return true;
    if (onPanelButtons(touch.getLocation())) return false;
    auto bg = eng::findChild(getUINode(), "bg");
    if (!bg) return false;
    const int asked = guide_ ? guide_->pageAskedAt(touch.getLocation(), currentPage_, pageDots_.get()) : 0;
    if (asked >= 1 && asked <= maxPage_)
        pageAsked_ = asked;
    else if (!getIsClickNode(bg.get(), touch.getLocation()))
        return false;
    setClickNode(bg);
    return true;
}

bool MoveToolView::onPanelButtons(eng::Vec2 at) {
    namespace act = eng::act;
    auto ui = getUINode();
    auto on = eng::findChild(ui, "toolon");
    auto off = eng::findChild(ui, "tooloff");
    if (!on || !off) return false;
    std::weak_ptr<eng::Node> dots = pageDots_;
    std::weak_ptr<eng::Node> guide = guide_;
    if (getIsClickNode(on.get(), at)) {
        on->setVisible(false);
        movePanel(0, kShownBgY);
        off->runAction(act::sequence(act::delay(kSlideTime), act::call([off = off.get(), dots, guide] {
                                         off->setVisible(true);
                                         if (auto d = dots.lock()) d->setVisible(true);
                                         if (auto g = guide.lock()) g->setVisible(true);
                                     })));
        return true;
    }
    if (getIsClickNode(off.get(), at)) {
        off->setVisible(false);
        if (pageDots_) pageDots_->setVisible(false);
        if (guide_) guide_->setVisible(false);
        float hidden = -eng::child(ui, "bg")->getContentSize().height;
        movePanel(hidden, hidden);
        on->runAction(act::sequence(act::delay(kSlideTime), act::show()));
        return true;
    }
    return false;
}

void MoveToolView::movePanel(float toolY, float bgY) {
    auto ui = getUINode();
    auto strip = eng::child(ui, "tool");
    auto bg = eng::child(ui, "bg");
    strip->runAction(eng::act::moveTo(kSlideTime, {strip->getPositionX(), toolY}));
    bg->runAction(eng::act::moveTo(kSlideTime, {bg->getPositionX(), bgY}));
}

void MoveToolView::onTouchMoved(const eng::Touch& touch) {
    bool wasPressed = getClickNode() != nullptr;
    ToolView::onTouchMoved(touch);
    bool pressed = getClickNode() != nullptr;
    if (wasPressed && !pressed) {
        // A drag has just begun: the strip may have followed the finger sideways.
        if (guide_) guide_->onHintFollowed();
        onInitPage(true);
    } else if (auto ui = getUINode(); pressed && ui && maxPage_ > 0) {
        auto strip = eng::child(ui, "tool");
        auto page = eng::child(strip, "tool" + std::to_string(currentPage_));
        strip->stopActionByTag(kPageMoveTag);
        strip->setPositionX((touch.getLocation().x - getTouchStart().x) / ui->getScaleX() -
                            page->getPositionX());
    }
}

void MoveToolView::onTouchEnded(const eng::Touch& touch) {
    if (guide_) guide_->onTouchUp();
    const bool tapped = isTap(touch);
    if (auto pressed = getClickNode();
        guide_ && tapped && pressed->getName() != "bg" && !getGuideHint().target)
        guide_->onHintFollowed();
    ToolView::onTouchEnded(touch);
    if (!getClickNode()) return;
    if (pageAsked_ && tapped) {
        if (pageAsked_ != currentPage_) VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
        currentPage_ = pageAsked_;
    } else {
        float moved = touch.getLocation().x - getTouchStart().x;
        float swipe = eng::Director::instance().getWindowSize().width / static_cast<float>(kSwipeFraction);
        if (currentPage_ > 1 && moved > 0 && moved > swipe) --currentPage_;
        if (currentPage_ < maxPage_ && moved < 0 && -moved > swipe) ++currentPage_;
    }
    pageAsked_ = 0;
    onInitPage(true);
}

void MoveToolView::onTouchCancelled(const eng::Touch& touch) {
    if (guide_) guide_->onTouchUp();
    pageAsked_ = 0;
    const bool pressed = getClickNode() != nullptr;
    ToolView::onTouchCancelled(touch);
    if (pressed) onInitPage(true);
}

}  // namespace velk
