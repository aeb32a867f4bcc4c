/*
 * Keeps a tree in which a parent owns its children through shared pointers and a child points back
 * with a bare one. Children enter through insertChild and leave through detachChild or
 * removeAllChildren, which keep the back pointer and the enter and exit hooks in step. Sibling
 * order is settled late: changes set a dirty flag, and getChildren sorts at the next read.
 * Transform, opacity and colour are combined from parent to child during drawing, or by walking up
 * the parents when asked for.
 */
#include "core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/NodeInternals.h"
#include "core/Stage.h"

namespace eng {
namespace {

uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

std::shared_ptr<Node> Node::create() {
    return std::make_shared<Node>();
}

Node::Node() : internals_(std::make_unique<Internals>()) {}

Node::~Node() {
    // Others may still hold a child, so its bare back pointer must not outlive this node.
    for (auto& c : children_) c->parent_ = nullptr;
    if (internals_->listenerCount > 0)
        if (Stage* stage = Stage::current()) stage->listenerOwnerGone(this);
}

// ---- tree ----

void Node::addChild(const NodePtr& child) {
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(const NodePtr& child, int z) {
    insertChild(child, z);
}

void Node::addChild(const NodePtr& child, int z, int tag) {
    if (!child) return;
    child->tag_ = tag;
    insertChild(child, z);
}

void Node::addChild(const NodePtr& child, int z, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, z);
}

void Node::insertChild(const NodePtr& child, int z) {
    // A node has one parent; adding it twice, or to itself, would corrupt the tree.
    if (!child || child.get() == this || child->parent_) return;
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, so the enter hook already finds the child linked to its parent and in the list.
    if (running_) child->onEnter();
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const NodePtr& a, const NodePtr& b) {
        // Equal z falls back to arrival. Children with (z, arrival) of (0, 5), (0, 7) and (-1, 9)
        // come out as 9, 5, 7.
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<NodePtr>& Node::getChildren() const {
    // The reference is to the live list, so a caller whose loop may add or remove children must
    // copy it first.
    sortChildren();
    return children_;
}

void Node::setLocalZOrder(int z) {
    if (z_ == z) return;
    z_ = z;
    // A new arrival number puts the node after the siblings that already have this z. Setting the
    // z it already has returns above and leaves its place alone.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::detachChild(size_t index, bool cleanup) {
    NodePtr child = children_[index];  // keeps it alive through its exit hooks
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Cleared last: the hooks can still reach the parent, and insertChild refuses the node until
    // its removal is complete.
    child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const NodePtr& c) { return c.get() == child; });
    if (it != children_.end()) detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChild(const NodePtr& child, bool cleanup) {
    removeChild(child.get(), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (auto c = getChildByTag(tag)) removeChild(c.get(), cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (auto c = getChildByName(name)) removeChild(c.get(), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Take the list first: exit hooks may add or remove children of this node.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        if (c->running_) c->onExit();
        if (cleanup) c->cleanup();
        // Children that a hook adds to this node go into the emptied list, not into `old`, so they
        // stay.
        c->parent_ = nullptr;
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

NodePtr Node::getChildByName(std::string_view name) const {
    for (auto& c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

NodePtr Node::getChildByTag(int tag) const {
    for (auto& c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

NodePtr Node::findDescendant(std::string_view name) const {
    // Depth first: a match deep inside one child is found before a later sibling with the same
    // name. The node itself is not tested.
    for (auto& c : getChildren()) {
        if (c->name_ == name) return c;
        if (auto d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

// ---- appearance and geometry ----

uint8_t Node::getDisplayedOpacity() const {
    float o = static_cast<float>(opacity_) / 255.0f;
    for (Node* p = parent_; p; p = p->parent_) o *= static_cast<float>(p->opacity_) / 255.0f;
    // Rounding happens once, after the whole product: 128 under a parent of 128 gives 64.25, so
    // 64.
    return static_cast<uint8_t>(std::lround(o * 255.0f));
}

Color3B Node::getDisplayedColor() const {
    float r = color_.r, g = color_.g, b = color_.b;
    for (Node* p = parent_; p; p = p->parent_) {
        r = r * p->color_.r / 255.0f;
        g = g * p->color_.g / 255.0f;
        b = b * p->color_.b / 255.0f;
    }
    return {static_cast<uint8_t>(std::lround(r)), static_cast<uint8_t>(std::lround(g)),
            static_cast<uint8_t>(std::lround(b))};
}

Affine Node::nodeToParentTransform() const {
    // Most nodes are not turned: no need for the sine and cosine of 0 every frame.
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        const float rad = rotation_ * std::numbers::pi_v<float> / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // translate(position) * rotate(clockwise) * scale * translate(-anchor in points)
    Affine t;
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    // Chosen so that the anchor point lands exactly on position_. With size 100 x 50, anchor (0.5,
    // 0.5), scale 2, no rotation and position (200, 100), the anchor is (50, 25) and the
    // translation is (100, 50); 2 * 50 + 100 gives 200 again.
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, because the right-hand factor is applied first.
    for (Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    // The box covers this node's own content size, in the parent's coordinates; children that
    // reach outside it are not counted.
    return nodeToParentTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::getWorldBoundingBox() const {
    return nodeToWorldTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

// ---- stage ----

void Node::onEnter() {
    // Set before the children are visited, so a child added by an enter hook is entered at once by
    // insertChild; the running_ test below then keeps it from being entered twice.
    running_ = true;
    // Copy: an enter hook may add or remove siblings.
    auto kids = getChildren();
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    auto kids = getChildren();
    for (auto& c : kids)
        if (c->parent_ == this && c->running_) c->onExit();
    // The flag drops only after the children have left, so their exit hooks still see a running
    // parent.
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    auto kids = getChildren();
    for (auto& c : kids) c->cleanup();
}

// ---- schedules ----

void Node::schedule(const std::string& key, float interval, Callback cb, unsigned times, float delay) {
    for (auto& t : internals_->timers) {
        if (t.key == key && !t.dead) {
            // A live timer with this key is adjusted, not doubled: it keeps its first callback and
            // delay, and `cb` is not used.
            t.interval = interval;
            t.remaining = times;
            return;
        }
    }
    if (times == 0) return;
    Timer t;
    t.key = key;
    t.interval = interval < 0 ? 0 : interval;
    t.remaining = times;
    t.delay = delay;
    t.delayPassed = delay <= 0;
    Stage* stage = Stage::current();
    t.startFrame = stage ? stage->frameIndex() : 0;
    t.callback = std::move(cb);
    internals_->timers.push_back(std::move(t));
    if (stage) stage->timersAdded(*this);
}

void Node::scheduleOnce(const std::string& key, float delay, Callback cb) {
    schedule(key, 0, std::move(cb), 1, delay);
}

void Node::scheduleUpdate(Callback cb) {
    // Shares the key space with schedule(), so unschedule("update") ends it.
    schedule("update", 0, std::move(cb));
}

void Node::unschedule(const std::string& key) {
    for (auto& t : internals_->timers)
        if (t.key == key) t.dead = true;
    // While the timers are being stepped they are only marked dead, because erasing would shift
    // the list under that loop. Dead entries no longer count as scheduled, so a callback can
    // unschedule its key and schedule it afresh.
    if (!internals_->steppingTimers) std::erase_if(internals_->timers, [](const Timer& t) { return t.dead; });
}

void Node::unscheduleAll() {
    for (auto& t : internals_->timers) t.dead = true;
    if (!internals_->steppingTimers) internals_->timers.clear();
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(internals_->timers.begin(), internals_->timers.end(),
                       [&](const Timer& t) { return t.key == key && !t.dead; });
}

void Node::pause() {
    // Sets the flag on this node alone; children keep their own.
    paused_ = true;
}
void Node::resume() {
    paused_ = false;
}

// ---- drawing ----

DrawState Node::drawStateFromParent(const DrawState& parent) const {
    DrawState s;
    s.transform = parent.transform * nodeToParentTransform();
    s.opacity = parent.opacity * static_cast<float>(opacity_) / 255.0f;
    // Integer division drops the fraction at each level: 100 under 200 gives 78, from 78.4.
    s.color = {static_cast<uint8_t>(parent.color.r * color_.r / 255),
               static_cast<uint8_t>(parent.color.g * color_.g / 255),
               static_cast<uint8_t>(parent.color.b * color_.b / 255)};
    return s;
}

DrawState Node::worldDrawState() const {
    // The recursion ends at the root, which starts from a default DrawState, and the states are
    // combined on the way back down.
    if (!parent_) return drawStateFromParent(DrawState{});
    return drawStateFromParent(parent_->worldDrawState());
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!visible_) return;
    DrawState s = drawStateFromParent(parent);
    // A drawn opacity of 1 (of 255) or less is the game's "hidden but still touchable" state:
    // nothing of the node or its subtree (whose opacity can only be lower) can be seen, so none
    // of it is drawn. Touch handling never looks at drawing, so hit tests are unchanged.
    // (Rounded to the nearest level: below 1.5 rounds to 1 or less.)
    if (s.opacity * 255.0f < kMaxUnseenOpacity + 0.5f) return;
    visitChildren(renderer, s);
}

void Node::visitChildren(Renderer& renderer, const DrawState& s) {
    const auto& kids = getChildren();
    size_t i = 0;
    // The list is sorted, so the negative z values form its front part. Children at -1, 0 and 2
    // are drawn as -1, this node, 0, 2. The loop walks the live list, so drawing must not add or
    // remove children here.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(renderer, s);
    draw(renderer, s);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, s);
}

// A plain node draws nothing itself and serves to group and place its children.
void Node::draw(Renderer&, const DrawState&) {}

}  // namespace eng
