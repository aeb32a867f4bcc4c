// The base of every screen, overlay, dialog and tool panel. A view builds itself in onRun(),
// which runs inside create() — before the view has a parent — and receives touches through a
// swallowing one-touch listener registered (in scene-graph order) when it enters the stage: a
// touch reaches onTouchBegan when no view drawn above took it, and the view takes it by
// answering true. Three handles hold the nodes a view usually works with (its foreground layout,
// its background layout, the node a touch began on); they do not own them.
//
// A screen opens from its layouts with openScreen: the background layout goes to the background
// layer, the UI layout becomes the view's UI node and its child, each fitted to the window by its
// own alignment and scale.
//
// A view keeps the touches it took. One that follows one finger at a time (setFollowsOneFinger)
// takes every other finger while one is down and ignores it, so a second finger neither moves
// what the first holds nor reaches what lies below. Leaving the stage cancels every touch the
// view still holds (onTouchCancelled), so a scene left with a finger at work — another finger on
// a navigation button, the back key, the host — ends its strokes, drags and loops there.
//
// The utilities are what every activity uses: hit tests that respect hidden ancestors and
// opacity 0 (opacity 1 is the game's "invisible but still touchable"), fade-ins, hint hands,
// the dim layer and the grey backdrop of dialogs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Node.h"
#include "input/Listeners.h"
#include "input/Touch.h"
#include "services/layouts/ScreenFit.h"

namespace velk {

// A layout file and how it is fitted to the window.
struct ScreenLayout {
    std::string file;
    ALIGNTYPE align;
    SCALETYPE scale;
};

class VelkBaseView : public eng::Node {
public:
    // Runs onRun(); false means the view could not be built.
    virtual bool init();
    virtual void onRun() {}
    virtual bool onTouchBegan(const eng::Touch& touch);
    virtual void onTouchMoved(const eng::Touch&) {}
    virtual void onTouchEnded(const eng::Touch&) {}
    // The system took the touch: by default the lift's effect is left out and the touch forgotten.
    virtual void onTouchCancelled(const eng::Touch&) { setClickNode(nullptr); }

    eng::NodePtr getClickNode() const { return clickNode_.lock(); }
    void setClickNode(const eng::NodePtr& node) { clickNode_ = node; }
    eng::NodePtr getUINode() const { return uiNode_.lock(); }
    void setUINode(const eng::NodePtr& node) { uiNode_ = node; }
    eng::NodePtr getUIBgNode() const { return uiBgNode_.lock(); }
    void setUIBgNode(const eng::NodePtr& node) { uiBgNode_ = node; }

    // A null or hidden node, one with opacity 0, or one under a hidden ancestor is never hit.
    static bool getIsHittable(const eng::Node* node);
    // `point` is in window coordinates; the bounding box's edges count as inside.
    static bool getIsClickNode(const eng::Node* node, eng::Vec2 point);
    // True when the square of side `size` centred on `point` touches the node's bounding box.
    static bool getIsClickNodeRect(const eng::Node* node, eng::Vec2 point, float size);

    // Grey, then tinted back to white over 0.5 s; the node and its direct children.
    void changeGRAYNodeToWhite(eng::Node* node);
    // A black layer at alpha 204 over `parent`; 1000 windows wide so a scrolling parent stays dimmed.
    void LayerColor(eng::Node* parent);
    void RemoveLayerColor();
    // 1.0 s fade in / out; the visible flag is left alone.
    void decodeNodeVisibleTrue(eng::Node* node);
    void decodeNodeVisibleFalse(eng::Node* node);
    // A dragging hint, for ever: slide to `to` in 0.5 s, vanish back to `from`, wait 1.5 s, show.
    static void MoveHint(eng::Node* hand, eng::Vec2 from, eng::Vec2 to);
    // A tapping hint, for ever. Both hints stop whatever the hand was doing first.
    void ClickHint(eng::Node* hand);
    // The hand's two pictures, 0.2 s each, three times, then its own picture back (1.2 s).
    static eng::ActionPtr createAnimation();
    // The grey backdrop behind dialogs, stretched over the whole window.
    void addGrayLayer();

    // Loads `ui` as this view's UI node and adds it; returns it.
    eng::NodePtr openUI(const ScreenLayout& ui);
    // Loads `background` as the view's background node and hands it to the background layer,
    // then opens `ui`; returns the UI node.
    eng::NodePtr openScreen(const ScreenLayout& background, const ScreenLayout& ui);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    // Modal views (dialogs, the video spinner) hear touches at this fixed priority, ahead of
    // every scene-ordered view, instead of in scene-graph order. Call before the view enters.
    void setFixedTouchPriority(int priority) { fixedPriority_ = priority; }
    // The view follows one finger at a time (see the top of this file).
    void setFollowsOneFinger(bool on) { followsOneFinger_ = on; }

    // The factory every view's create() uses: a view whose init() fails is dropped. `setUp`
    // gives the view what it needs before it builds itself (a panel its scene).
    template <class View, class... SetUp>
    static std::shared_ptr<View> createView(SetUp&&... setUp) {
        auto view = std::make_shared<View>();
        (setUp(*view), ...);
        if (!view->init()) return nullptr;
        return view;
    }

private:
    std::weak_ptr<eng::Node> dimLayer_;
    std::weak_ptr<eng::Node> clickNode_;
    std::weak_ptr<eng::Node> uiNode_;
    std::weak_ptr<eng::Node> uiBgNode_;
    void dropTouchListener();
    // The listener's four events, kept track of before the handlers hear them.
    bool heardBegan(const eng::Touch& touch);
    void heardMoved(const eng::Touch& touch);
    void heardLifted(const eng::Touch& touch, bool cancelled);
    void cancelHeldTouches();

    // A touch this view took, as its latest event left it; an ignored one is a second finger.
    struct HeldTouch {
        eng::Touch touch;
        bool ignored = false;
    };
    std::vector<HeldTouch> held_;
    eng::TouchListenerPtr touches_;
    std::optional<int> fixedPriority_;
    bool followsOneFinger_ = false;
};

}  // namespace velk
