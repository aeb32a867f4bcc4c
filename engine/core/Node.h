// The scene-graph node: the base of everything that is drawn or receives time. A node owns its
// children (shared pointers), keeps them in drawing order (z, then arrival), knows its transform
// (position, anchor, content size, scale, rotation in degrees clockwise), its own opacity and
// colour (cascaded down the tree when drawn), and carries its running actions and scheduled
// callbacks, which step only while the node is on stage and not paused.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace eng {

class Action;
class Node;
class Renderer;
using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;

// What the parent chain hands a child while drawing.
struct DrawState {
    Affine transform;                  // node space -> window space
    float opacity = 1.0f;              // cascaded, 0..1
    Color3B color = Color3B::white();  // cascaded (multiplied) colour
};

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;
    static constexpr unsigned kForever = std::numeric_limits<unsigned>::max();
    // Drawn opacities (0..255, cascaded) up to this one are not drawn at all.
    static constexpr int kMaxUnseenOpacity = 1;

    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // A short word for dumps and error messages ("Node", "Sprite", ...).
    virtual const char* typeName() const { return "Node"; }

    // Tree.
    void addChild(const NodePtr& child);
    void addChild(const NodePtr& child, int z);
    void addChild(const NodePtr& child, int z, int tag);
    void addChild(const NodePtr& child, int z, const std::string& name);
    // Detaches the child; with cleanup its actions, schedules and listeners stop for good.
    void removeChild(const NodePtr& child, bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return parent_; }
    // Children in drawing order.
    const std::vector<NodePtr>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    // First direct child with this name / tag, or null.
    NodePtr getChildByName(std::string_view name) const;
    NodePtr getChildByTag(int tag) const;
    // Depth-first search of the whole subtree (not including this node), or null.
    NodePtr findDescendant(std::string_view name) const;
    NodePtr self() { return shared_from_this(); }

    // Drawing order among siblings: z first, then the order in which they arrived.
    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(int z);
    uint64_t getOrderOfArrival() const { return arrival_; }

    // Geometry.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, positive turns clockwise on screen.
    float getRotation() const { return rotation_; }
    void setRotation(float deg) { rotation_ = deg; }

    // Appearance: the node's own values; drawing multiplies them down the tree.
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    Color3B getColor() const { return color_; }
    virtual void setColor(Color3B c) { color_ = c; }
    // Opacity of this node times that of all its ancestors, 0..255.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // Space conversions.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
    Vec2 convertToParentSpace(Vec2 nodePoint) const { return nodeToParentTransform().apply(nodePoint); }
    // The content rectangle after position, anchor, scale and rotation, in the parent's space.
    Rect getBoundingBox() const;
    // The same rectangle in window space.
    Rect getWorldBoundingBox() const;

    // Stage.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, schedules and touch listeners of this node and its subtree.
    virtual void cleanup();

    // Actions.
    ActionPtr runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(const ActionPtr& action);
    void stopActionByTag(int tag);
    ActionPtr getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Scheduled callbacks, keyed by name: scheduling a key again only changes its interval
    // (and its repeat count and delay). The callback receives the time since its previous call.
    using Callback = std::function<void(float)>;
    void schedule(const std::string& key, float interval, Callback cb, unsigned times = kForever,
                  float delay = 0);
    void scheduleOnce(const std::string& key, float delay, Callback cb);
    // Every frame, under the key "update".
    void scheduleUpdate(Callback cb);
    void unschedule(const std::string& key);
    void unscheduleUpdate() { unschedule("update"); }
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // Pausing stops this node's actions and schedules (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // True when actions and schedules of this node may step now.
    bool isActive() const { return running_ && !paused_; }

    // Drawing: visit() walks the subtree in order, draw() paints this node alone.
    void visit(Renderer& renderer, const DrawState& parent);
    virtual void draw(Renderer& renderer, const DrawState& state);
    DrawState drawStateFromParent(const DrawState& parent) const;
    // World draw state computed by walking up the parents (for drawing one node on its own).
    DrawState worldDrawState() const;

    // Hooks for the dispatcher and the action manager; not for game code.
    struct Internals;
    Internals& internals() { return *internals_; }

protected:
    // Subclasses that draw children in a special way (clipping) override visit's body.
    virtual void visitChildren(Renderer& renderer, const DrawState& state);

private:
    void insertChild(const NodePtr& child, int z);
    void sortChildren() const;
    void detachChild(size_t index, bool cleanup);

    std::string name_;
    int tag_ = kNoTag;
    int z_ = 0;
    uint64_t arrival_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool running_ = false;
    bool paused_ = false;
    Node* parent_ = nullptr;
    mutable std::vector<NodePtr> children_;
    mutable bool childrenDirty_ = false;
    std::unique_ptr<Internals> internals_;
};

// Creates a node of type T (with shared ownership) from its constructor arguments.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace eng
