#include "kit/VelkBaseView.h"

#include <algorithm>

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/VelkBgLayer.h"
#include "nodes/Layer.h"
#include "nodes/PictureAnimation.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"
#include "services/layouts/VelkReaderManager.h"

namespace velk {
namespace {

eng::Vec2 inParentSpace(const eng::Node* node, eng::Vec2 windowPoint) {
    auto* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(windowPoint) : windowPoint;
}

}  // namespace

bool VelkBaseView::init() {
    onRun();
    return true;
}

bool VelkBaseView::onTouchBegan(const eng::Touch&) {
    return false;
}

bool VelkBaseView::getIsHittable(const eng::Node* node) {
    return node && node->isVisible() && node->getOpacity() != 0 && fit::ancestorsVisible(node);
}

bool VelkBaseView::getIsClickNode(const eng::Node* node, eng::Vec2 point) {
    if (!getIsHittable(node)) return false;
    return node->getBoundingBox().contains(inParentSpace(node, point));
}

bool VelkBaseView::getIsClickNodeRect(const eng::Node* node, eng::Vec2 point, float size) {
    if (!getIsHittable(node)) return false;
    eng::Vec2 p = inParentSpace(node, point);
    eng::Rect square{p.x - size / 2, p.y - size / 2, size, size};
    return square.intersects(node->getBoundingBox());
}

void VelkBaseView::changeGRAYNodeToWhite(eng::Node* node) {
    if (!node) return;
    auto fade = [](eng::Node* n) {
        n->setColor({166, 166, 166});
        n->runAction(eng::act::tintTo(0.5f, eng::Color3B::white()));
    };
    fade(node);
    for (auto& child : node->getChildren()) fade(child.get());
}

void VelkBaseView::LayerColor(eng::Node* parent) {
    if (!parent) return;
    auto size = eng::Director::instance().getWindowSize();
    auto dim = eng::LayerColor::create({0, 0, 0, 204}, size.width * 1000, size.height);
    // The dim starts at the window's bottom-left corner and spans the window at its scale, wherever
    // the parent sits: a centred or scaled layout leaves no margin of the screen undimmed.
    const eng::Vec2 origin = parent->convertToNodeSpace({0, 0});
    const eng::Vec2 corner = parent->convertToNodeSpace({size.width, size.height});
    dim->setPosition(origin);
    if (size.width > 0 && size.height > 0)
        dim->setScale((corner.x - origin.x) / size.width, (corner.y - origin.y) / size.height);
    parent->addChild(dim);
    dimLayer_ = dim;
}

void VelkBaseView::RemoveLayerColor() {
    if (auto dim = dimLayer_.lock()) dim->removeFromParent();
    dimLayer_.reset();
}

void VelkBaseView::decodeNodeVisibleTrue(eng::Node* node) {
    if (node) node->runAction(eng::act::fadeIn(1.0f));
}

void VelkBaseView::decodeNodeVisibleFalse(eng::Node* node) {
    if (node) node->runAction(eng::act::fadeOut(1.0f));
}

void VelkBaseView::MoveHint(eng::Node* hand, eng::Vec2 from, eng::Vec2 to) {
    if (!hand) return;
    namespace act = eng::act;
    hand->setVisible(true);
    hand->stopAllActions();
    hand->runAction(act::repeatForever(
        act::sequence(act::moveTo(0.5f, to), act::hide(), act::place(from), act::delay(1.5f), act::show())));
}

void VelkBaseView::ClickHint(eng::Node* hand) {
    if (!hand) return;
    hand->setVisible(true);
    hand->stopAllActions();
    hand->runAction(eng::act::repeatForever(createAnimation()));
}

eng::ActionPtr VelkBaseView::createAnimation() {
    std::vector<std::string> frames;
    for (int i = 1; i <= 2; ++i) frames.push_back("common/tishi" + std::to_string(i) + "_gongju.png");
    return eng::act::repeat(eng::act::animatePictures(frames, 0.2f, true), 3);
}

void VelkBaseView::addGrayLayer() {
    auto size = eng::Director::instance().getWindowSize();
    auto gray = eng::Sprite::create("common/hui.png");
    auto picture = gray->getContentSize();
    gray->setPosition(size.width / 2, size.height / 2);
    if (picture.width > 0 && picture.height > 0)
        gray->setScale(size.width / picture.width, size.height / picture.height);
    addChild(gray);
}

eng::NodePtr VelkBaseView::openUI(const ScreenLayout& ui) {
    auto node = VelkReaderManager::getNodeFromStudio(ui.file, ui.align, ui.scale);
    setUINode(node);
    addChild(node);
    return node;
}

eng::NodePtr VelkBaseView::openScreen(const ScreenLayout& background, const ScreenLayout& ui) {
    auto bg = VelkReaderManager::getNodeFromStudio(background.file, background.align, background.scale);
    setUIBgNode(bg);
    VelkBgLayer::getInstance()->setBgNode(bg);
    return openUI(ui);
}

bool VelkBaseView::heardBegan(const eng::Touch& touch) {
    // A handler may take the view off the stage and let it go (a store a tap on its scene
    // closes); the view lives on until its touch is noted.
    auto keepAlive = self();
    if (followsOneFinger_) {
        // A finger whose end never came (lifted while the view was paused) is not followed any
        // more: its gesture ends as a cancel.
        auto& director = eng::Director::instance();
        std::vector<HeldTouch> gone;
        std::erase_if(held_, [&](const HeldTouch& h) {
            if (director.isTouchDown(h.touch.id)) return false;
            gone.push_back(h);
            return true;
        });
        for (const auto& h : gone)
            if (!h.ignored) onTouchCancelled(h.touch);
        if (!held_.empty()) {
            held_.push_back({touch, true});
            return true;
        }
    }
    if (!onTouchBegan(touch)) return false;
    held_.push_back({touch, false});
    return true;
}

void VelkBaseView::heardMoved(const eng::Touch& touch) {
    auto keepAlive = self();
    auto it =
        std::find_if(held_.begin(), held_.end(), [&](const HeldTouch& h) { return h.touch.id == touch.id; });
    if (it == held_.end()) return;
    it->touch = touch;
    if (!it->ignored) onTouchMoved(touch);
}

void VelkBaseView::heardLifted(const eng::Touch& touch, bool cancelled) {
    auto keepAlive = self();
    auto it =
        std::find_if(held_.begin(), held_.end(), [&](const HeldTouch& h) { return h.touch.id == touch.id; });
    if (it == held_.end()) return;
    const bool ignored = it->ignored;
    held_.erase(it);
    if (ignored) return;
    if (cancelled)
        onTouchCancelled(touch);
    else
        onTouchEnded(touch);
}

void VelkBaseView::cancelHeldTouches() {
    auto held = std::move(held_);
    held_.clear();
    auto& events = eng::Director::instance().getEventDispatcher();
    for (const auto& h : held) {
        // The finger's later events are for no one: the view they began on is gone.
        events.dropClaims(h.touch.id);
        if (!h.ignored) onTouchCancelled(h.touch);
    }
}

void VelkBaseView::onEnter() {
    if (!touches_) {
        touches_ = std::make_shared<eng::TouchListener>();
        touches_->swallowTouches = true;
        touches_->onBegan = [this](const eng::Touch& t) { return heardBegan(t); };
        touches_->onMoved = [this](const eng::Touch& t) { heardMoved(t); };
        touches_->onEnded = [this](const eng::Touch& t) { heardLifted(t, false); };
        touches_->onCancelled = [this](const eng::Touch& t) { heardLifted(t, true); };
        auto& events = eng::Director::instance().getEventDispatcher();
        if (fixedPriority_)
            events.addFixedListener(touches_, *fixedPriority_, this);
        else
            events.addSceneGraphListener(touches_, this);
    }
    eng::Node::onEnter();
}

void VelkBaseView::onExit() {
    cancelHeldTouches();
    // A modal view's listener goes with it; a scene-ordered one is skipped while off stage anyway.
    if (fixedPriority_) dropTouchListener();
    eng::Node::onExit();
}

void VelkBaseView::cleanup() {
    dropTouchListener();
    eng::Node::cleanup();
}

void VelkBaseView::dropTouchListener() {
    if (!touches_) return;
    eng::Director::instance().getEventDispatcher().removeListener(touches_);
    touches_.reset();
}

}  // namespace velk
