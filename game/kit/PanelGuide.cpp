#include "kit/PanelGuide.h"

#include <vector>

#include "actions/Actions.h"
#include "kit/FingerReach.h"
#include "kit/ModalDialogs.h"
#include "kit/VelkBaseView.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"

namespace velk {
namespace {

constexpr const char* kHandPicture = "common/tishi1_gongju.png";
constexpr const char* kArrowPicture = "common/turn_arrow.png";
// The hand picture's fingertip, as a fraction of its size from the bottom left.
constexpr eng::Vec2 kFingertip{0.5f, 0.84f};
constexpr float kHandScale = 0.8f;
constexpr float kArrowScale = 0.7f;

// The window box of what is drawn of `node` and its shown descendants (a cat is a picture-less
// node holding its parts); false when nothing of it is drawn.
bool shownBox(const eng::Node& node, eng::Rect& box, bool& any) {
    if (!node.isVisible() || node.getOpacity() <= eng::Node::kMaxUnseenOpacity) return any;
    const eng::Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0) {
        const eng::Rect own = node.getWorldBoundingBox();
        box = any ? box.united(own) : own;
        any = true;
    }
    for (const auto& child : node.getChildren()) shownBox(*child, box, any);
    return any;
}

eng::Vec2 centreOf(const eng::Node& node) {
    eng::Rect box;
    bool any = false;
    return shownBox(node, box, any) ? box.center() : node.getWorldBoundingBox().center();
}

// A node the child could touch now: shown all the way up, not faded to nothing.
bool touchable(const eng::NodePtr& node) {
    return node && VelkBaseView::getIsHittable(node.get()) &&
           node->getOpacity() > eng::Node::kMaxUnseenOpacity;
}

std::shared_ptr<eng::Sprite> arrow(bool forward) {
    auto sprite = eng::Sprite::create(kArrowPicture);
    sprite->setScale(kArrowScale * fit::smallScale());
    if (!forward) sprite->setScaleX(-sprite->getScaleX());
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

std::shared_ptr<PanelGuide> PanelGuide::create(std::function<Hint()> hintSource) {
    auto guide = std::make_shared<PanelGuide>();
    guide->hintSource_ = std::move(hintSource);
    guide->hand_ = eng::Sprite::create(kHandPicture);
    guide->hand_->setAnchorPoint(kFingertip);
    guide->hand_->setScale(kHandScale * fit::smallScale());
    guide->hand_->setVisible(false);
    guide->addChild(guide->hand_, kHandZ);
    guide->next_ = arrow(true);
    guide->previous_ = arrow(false);
    guide->addChild(guide->next_);
    guide->addChild(guide->previous_);
    guide->scheduleUpdate([raw = guide.get()](float seconds) { raw->step(seconds); });
    return guide;
}

void PanelGuide::onTouchDown() {
    touching_ = true;
    idle_ = 0;
    hideHand();
}

void PanelGuide::onTouchUp() {
    touching_ = false;
    idle_ = 0;
}

void PanelGuide::onHintFollowed() {
    followed_ = true;
    hideHand();
}

void PanelGuide::step(float seconds) {
    if (ModalDialogs::anyOpen()) {
        hideHand();
        idle_ = 0;
        return;
    }
    if (touching_ || isHandShown()) return;
    idle_ += seconds;
    if (idle_ >= (followed_ ? kIdleHintDelay : kFirstHintDelay) && showHand()) idle_ = 0;
}

bool PanelGuide::showHand() {
    const Hint hint = hintSource_ ? hintSource_() : Hint{};
    if (!touchable(hint.tool) || (hint.target && !touchable(hint.target))) return false;
    namespace act = eng::act;
    const eng::Vec2 from = convertToNodeSpace(centreOf(*hint.tool));
    hand_->stopAllActions();
    hand_->setPosition(from);
    hand_->setOpacity(0);
    hand_->setVisible(true);
    if (hint.target) {
        const eng::Vec2 to = convertToNodeSpace(centreOf(*hint.target));
        hand_->runAction(act::repeatForever(act::sequence(
            act::place(from), act::fadeIn(0.25f), act::delay(0.3f), act::moveTo(kDragSeconds, to),
            act::delay(0.4f), act::fadeOut(0.25f), act::delay(0.8f))));
    } else {
        hand_->setOpacity(255);
        hand_->runAction(
            act::repeatForever(act::sequence(VelkBaseView::createAnimation(), act::delay(0.6f))));
    }
    return true;
}

void PanelGuide::hideHand() {
    hand_->stopAllActions();
    hand_->setVisible(false);
}

bool PanelGuide::isHandShown() const {
    return hand_->isVisible();
}

eng::NodePtr PanelGuide::getHand() const {
    return hand_;
}

eng::NodePtr PanelGuide::getArrow(bool forward) const {
    return forward ? next_ : previous_;
}

void PanelGuide::showArrows(int current, int pages, eng::Rect dots) {
    namespace act = eng::act;
    const float reach =
        kArrowGap * fit::smallScale() + next_->getContentSize().width * next_->getScaleY() / 2;
    const float wiggle = kArrowWiggle * fit::smallScale();
    struct Side {
        const std::shared_ptr<eng::Sprite>& sprite;
        bool shown;
        float x, towards;
    };
    for (const Side& side : {Side{next_, current < pages, dots.maxX() + reach, 1.0f},
                             Side{previous_, current > 1, dots.minX() - reach, -1.0f}}) {
        auto& sprite = *side.sprite;
        sprite.stopAllActions();
        sprite.setVisible(side.shown);
        if (!side.shown) continue;
        sprite.setPosition(convertToNodeSpace({side.x, dots.midY()}));
        // A nudge the way the pages go, and back, twice, then a rest: the strip goes that way.
        auto there = [&] { return act::moveBy(kWiggleSeconds, {side.towards * wiggle, 0}); };
        auto back = [&] { return act::moveBy(kWiggleSeconds, {-side.towards * wiggle, 0}); };
        sprite.runAction(
            act::repeatForever(act::sequence(there(), back(), there(), back(), act::delay(kWiggleRest))));
    }
}

int PanelGuide::pageAskedAt(eng::Vec2 at, int current, const eng::Node* dots) const {
    std::vector<eng::NodePtr> candidates{next_, previous_};
    if (dots)
        for (const auto& dot : dots->getChildren()) candidates.push_back(dot);
    const auto hit = reach::nearestWithinReach(candidates, at);
    if (!hit) return 0;
    if (hit == next_) return current + 1;
    if (hit == previous_) return current - 1;
    for (size_t i = 2; i < candidates.size(); ++i)
        if (candidates[i] == hit) return static_cast<int>(i - 1);
    return 0;
}

}  // namespace velk
