#include "kit/ToolView.h"

#include <cstdlib>

#include "kit/FingerReach.h"
#include "kit/VelkButtonLayer.h"
#include "layout/NodeLookup.h"
#include "services/layouts/ScreenFit.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {
namespace {

bool isNeverPicked(const std::string& name, const std::vector<std::string>& neverPicked) {
    for (const auto& n : neverPicked)
        if (name == n) return true;
    return false;
}

eng::NodePtr pickIn(const eng::Node& group, bool topMostFirst, const std::vector<std::string>& neverPicked,
                    eng::Vec2 at) {
    const auto& children = group.getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        const auto& child = children[topMostFirst ? children.size() - 1 - i : i];
        if (VelkBaseView::getIsClickNode(child.get(), at) && !isNeverPicked(child->getName(), neverPicked))
            return child;
    }
    return nullptr;
}

// A shadow marks where its tool sits: it comes back only while a tool of its tag is shown there,
// not while that tool is out of the panel (laid on the cat, or on its way home).
bool hasShownTool(const eng::Node& page, int tag) {
    for (auto& child : page.getChildren())
        if (child->getTag() == tag && child->getName() != "yingzi" && child->isVisible()) return true;
    return false;
}

int truncatedDistance(float from, float to) {
    return std::abs(static_cast<int>(to - from));
}

}  // namespace

const std::vector<std::string>& ToolView::getPageDecorations() {
    static const std::vector<std::string> decorations = {"noclick", "yingzi", "panzi"};
    return decorations;
}

bool ToolView::onTouchBegan(const eng::Touch& touch) {
    touchStart_ = touch.getLocation();
    setClickNode(nullptr);
    // Touching the panel folds the settings column in.
    if (auto* buttons = VelkButtonLayer::getInstance(); buttons->getIsSetOpen()) buttons->onSetOff();
    return pickTool(touch.getLocation());
}

bool ToolView::pickTool(eng::Vec2 at) {
    auto ui = getUINode();
    if (auto next = eng::findChild(ui, "next"); getIsClickNode(next.get(), at)) {
        setClickNode(next);
        return true;
    }
    for (auto& page : eng::child(ui, "tool")->getChildren()) {
        if (auto hit = pickIn(*page, true, getPageDecorations(), at)) {
            setClickNode(hit);
            return true;
        }
    }
    for (const auto& group : pickGroups_) {
        auto node = eng::findChild(ui, group.name);
        if (!node) continue;
        if (auto hit = pickIn(*node, group.topMostFirst, group.neverPicked, at)) {
            setClickNode(hit);
            return true;
        }
    }
    for (const char* button : {"Up_Button", "duihao"}) {
        if (auto node = eng::findChild(ui, button); getIsClickNode(node.get(), at)) {
            setClickNode(node);
            return true;
        }
    }
    // Nothing hit exactly: the page's tool the fingertip covers, if any.
    std::vector<eng::NodePtr> tools;
    for (auto& page : eng::child(ui, "tool")->getChildren())
        for (auto& tool : page->getChildren())
            if (!isNeverPicked(tool->getName(), getPageDecorations())) tools.push_back(tool);
    if (auto reached = reach::nearestWithinReach(tools, at)) {
        setClickNode(reached);
        return true;
    }
    return false;
}

void ToolView::onTouchMoved(const eng::Touch& touch) {
    auto pressed = getClickNode();
    if (!pressed) {
        onToolDropMoved(touch);
        return;
    }
    if (pressed->getName() == "bg") return;
    // Only a vertical pull starts a drag: sideways travel belongs to paging.
    int pulled = truncatedDistance(touchStart_.y, touch.getLocation().y);
    if (static_cast<float>(pulled) >= kDragThreshold * fit::smallScale() && onToolDropBegan(touch))
        setClickNode(nullptr);
}

void ToolView::onTouchEnded(const eng::Touch& touch) {
    auto pressed = getClickNode();
    if (!pressed) {
        onToolDropEnded(touch);
        return;
    }
    if (isTap(touch) && pressed->getName() != "bg") onToolClick(touch);
}

bool ToolView::isTap(const eng::Touch& touch) const {
    auto pressed = getClickNode();
    eng::Vec2 at = touch.getLocation();
    return pressed && truncatedDistance(touchStart_.x, at.x) <= kTapTolerance &&
           truncatedDistance(touchStart_.y, at.y) <= kTapTolerance;
}

void ToolView::onTouchCancelled(const eng::Touch& touch) {
    if (getClickNode())
        setClickNode(nullptr);
    else
        onToolDropCancelled(touch);
}

void ToolView::onPlayEffect(const std::string& file) {
    if (effectTicks_ <= kEffectTicksBetweenSounds) return;
    VelkSoundManager::getInstance()->onPlayEffect(file);
    effectTicks_ = 0;
}

const TOOLPOSITION* ToolView::findPosition(const eng::Node& tool) const {
    for (const auto& record : toolPositions_)
        if (record.node.lock().get() == &tool) return &record;
    return nullptr;
}

void ToolView::onStopJumpTool() {
    auto ui = getUINode();
    for (auto& page : eng::child(ui, "tool")->getChildren()) {
        for (auto& tool : page->getChildren()) {
            tool->stopAllActions();
            const auto* home = findPosition(*tool);
            if (home) tool->setPosition(home->position);
            if (home && tool->getName() == "yingzi" && hasShownTool(*page, tool->getTag()))
                tool->setVisible(true);
        }
    }
    for (const auto& name : homeGroups_) {
        auto group = eng::findChild(ui, name);
        if (!group) continue;
        for (auto& node : group->getChildren()) {
            node->stopAllActions();
            if (const auto* record = findPosition(*node)) node->setPosition(record->position);
        }
    }
}

void ToolView::recordToolPositions() {
    toolPositions_.clear();
    for (auto& page : eng::child(getUINode(), "tool")->getChildren())
        for (auto& tool : page->getChildren())
            toolPositions_.push_back({tool->getName(), tool->getTag(), tool->getPosition(), tool});
}

void ToolView::onEnter() {
    schedule("updateEffect", kEffectTick, [this](float dt) { updateEffect(dt); });
    VelkDropView::onEnter();
    recordToolPositions();
}

void ToolView::onExit() {
    unschedule("updateEffect");
    VelkDropView::onExit();
}

}  // namespace velk
