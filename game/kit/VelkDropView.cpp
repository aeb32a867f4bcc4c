#include "kit/VelkDropView.h"

#include <string_view>

#include "actions/Actions.h"
#include "core/Diagnostics.h"
#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "nodes/MotionStreak.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"

namespace velk {
namespace {

constexpr std::string_view kShadow = "yingzi";

void setVisibleIfAny(const eng::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

bool VelkDropView::keepsVisibilityOnReShow(const std::string& name) const {
    for (const auto& keep : keepVisibility_)
        if (name == keep) return true;
    return false;
}

void VelkDropView::updateBoxShadows() {
    auto ui = getUINode();
    for (const auto& pair : boxShadows_) {
        auto shadow = eng::findPath(ui, pair.shadow);
        auto box = eng::findPath(ui, pair.box);
        setVisibleIfAny(shadow, box && box->isVisible());
    }
}

void VelkDropView::setShadowsVisible(const eng::Node& parent, int tag, bool visible) {
    for (auto& child : parent.getChildren())
        if (child->getName() == kShadow && child->getTag() == tag) child->setVisible(visible);
}

void VelkDropView::setToolShadowVisible(const eng::Node& tool, bool visible) {
    if (auto* page = tool.getParent()) setShadowsVisible(*page, tool.getTag(), visible);
}

void VelkDropView::onDropBegin(const eng::Touch& touch, const std::string& picture, bool keepSourceVisible,
                               bool withTrail) {
    auto source = getDropNode();
    auto ui = getUINode();
    if (source && !withTrail) source->setVisible(keepSourceVisible);
    if (source && !keepSourceVisible && eng::findChild(ui, "tool") && source->getParent())
        setShadowsVisible(*source->getParent(), source->getTag(), false);

    std::shared_ptr<eng::Sprite> copy;
    if (!picture.empty()) {
        copy = eng::Sprite::create(picture);
    } else if (auto sprite = std::dynamic_pointer_cast<eng::Sprite>(source)) {
        copy = eng::Sprite::createWithTexture(sprite->getTexture());
    } else {
        eng::reportProblem(eng::ProblemKind::Other,
                           "a drag without a picture needs a sprite to copy, but \"" +
                               (source ? source->getName() : std::string("(no drop node)")) +
                               "\" is not one");
        copy = eng::Sprite::create();
    }

    // A copy left over from an earlier drag would keep the overlay swallowing touches for good.
    if (auto old = getDropingView()) old->removeFromParent();

    auto* overlay = VelkEffectLayer::getInstance();
    float small = fit::smallScale();
    overlay->addChild(copy, 0, VelkEffectLayer::kDraggedToolTag);
    copy->setScale(kCopyScale * small);
    copy->setPosition(overlay->convertToNodeSpace(touch.getLocation()));
    setDropingView(copy);

    removeStreak();
    if (withTrail) {
        auto streak = eng::MotionStreak::create(kTrailFadeTime, kTrailMinSegment, kTrailWidth * small,
                                                eng::Color3B::white(), kTrailPicture);
        streak->setPosition(copy->getPosition());
        overlay->addChild(streak, -1);
        streak_ = streak;
    }
}

void VelkDropView::onDropMove(const eng::Touch& touch) {
    auto copy = getDropingView();
    if (!copy) return;
    if (auto* parent = copy->getParent()) copy->setPosition(parent->convertToNodeSpace(touch.getLocation()));
    if (auto streak = getStreak()) streak->setPosition(copy->getPosition());
}

void VelkDropView::onDropEnd(const eng::Touch& touch) {
    if (!getDropingView()) return;
    onDropEndCallBack(touch);
    removeStreak();
}

void VelkDropView::onDropCancel() {
    if (!getDropingView()) return;
    removeStreak();
    onDropEndViewFlyEffect(true);
}

void VelkDropView::removeStreak() {
    if (auto streak = getStreak()) streak->removeFromParent();
    streak_.reset();
}

void VelkDropView::onDropEndViewFlyEffect(bool keepSourceHidden) {
    auto source = getDropNode();
    if (source && !keepSourceHidden) source->setVisible(true);
    auto copy = getDropingView();
    if (!copy) return;

    eng::Vec2 home = copy->getPosition();
    if (source && source->getParent() && copy->getParent())
        home = copy->getParent()->convertToNodeSpace(
            source->getParent()->convertToWorldSpace(source->getPosition()));
    // The copy lives in the overlay, which may outlive this panel: a copy whose panel went
    // while it flew removes itself, or the overlay would swallow every touch from then on.
    std::weak_ptr<VelkDropView> weakSelf = std::static_pointer_cast<VelkDropView>(self());
    std::weak_ptr<eng::Node> weakCopy = copy;
    copy->runAction(
        eng::act::sequence(eng::act::moveTo(kFlyBackTime, home), eng::act::call([weakSelf, weakCopy] {
                               if (auto view = weakSelf.lock())
                                   view->onRemoveDropView(true);
                               else if (auto orphan = weakCopy.lock())
                                   orphan->removeFromParent();
                           })));
}

void VelkDropView::onRemoveDropView(bool showSource) {
    auto source = getDropNode();
    auto ui = getUINode();
    if (auto strip = eng::findChild(ui, "tool"); strip && source && showSource)
        for (auto& page : strip->getChildren()) setShadowsVisible(*page, source->getTag(), true);

    if (source) onPutAway(*source);

    if (auto copy = getDropingView()) copy->removeFromParent();
    setDropingView(nullptr);
    if (source) source->setVisible(showSource);
    setDropNode(nullptr);
}

bool VelkDropView::isInHand(const eng::Node& node) const {
    auto source = getDropNode();
    if (!source || !getDropingView() || node.getParent() != source->getParent()) return false;
    return &node == source.get() || (node.getName() == kShadow && node.getTag() == source->getTag());
}

void VelkDropView::onYingzi(eng::Node* tool, bool delayedReShow) {
    if (!tool || !tool->getParent()) return;
    auto* page = tool->getParent();
    for (size_t i = 0; i < page->getChildrenCount(); ++i) {
        auto child = page->getChildren()[i];
        if (!delayedReShow && child->getName() == kShadow) child->setVisible(true);
        if (child->getTag() == tool->getTag() && child->getName() == kShadow) child->setVisible(false);
        if (delayedReShow && !keepsVisibilityOnReShow(child->getName())) {
            std::weak_ptr<eng::Node> weakChild = child;
            runAction(eng::act::sequence(eng::act::delay(0.5f), eng::act::call([this, weakChild] {
                                             auto shown = weakChild.lock();
                                             // A tool picked up meanwhile stays away with its shadow
                                             // until its copy is put down.
                                             if (shown && !isInHand(*shown)) shown->setVisible(true);
                                             updateBoxShadows();
                                         })));
        }
    }
}

}  // namespace velk
