// The touch protocol of a tool panel. On each touch it picks the tool or button under the finger
// (top-most first, decorations never), then tells a tap from a drag: a vertical pull of 60 small-
// scale points offers the panel a drag (onToolDropBegan), a lift within 50 points on each axis is
// a tap (onToolClick). The click node doubles as the gesture state: set while pressed, cleared
// once a drag has begun. A cancelled touch is a lift without its effect: a press taps nothing and
// a drag goes to onToolDropCancelled. The panel follows one finger at a time. Panels implement the hooks;
// this class also keeps every tool's home position and throttles repeated sound effects to one per half
// second.
//
// The layout contract: the UI node holds the strip "tool" whose children are the pages, each
// page holding tools and their shadows ("yingzi") and decorations never picked ("noclick",
// "panzi"); "next", "Up_Button", "duihao" are buttons tapped like tools. A panel that has
// further groups of pickable nodes beside the strip names them itself (setPickGroups), and the
// groups whose nodes go home with the tools (setHomeGroups).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/ToolPosition.h"
#include "kit/VelkDropView.h"

namespace velk {

// A group of pickable nodes under the UI node, tested after the pages: its children top-most
// first (last child first) or in child order; the decorations named are never picked.
struct PickGroup {
    std::string name;
    bool topMostFirst = true;
    std::vector<std::string> neverPicked;
};

class ToolView : public VelkDropView {
public:
    static constexpr float kDragThreshold = 60.0f;  // vertical, times the small screen scale
    static constexpr int kTapTolerance = 50;        // on each axis, unscaled points
    static constexpr float kEffectTick = 0.05f;
    static constexpr int kEffectTicksBetweenSounds = 9;  // a sound needs more ticks than this

    ToolView() { setFollowsOneFinger(true); }

    virtual void updateEffect(float) { ++effectTicks_; }
    // A drag may begin: answer true to take it (the click node is the pressed node).
    virtual bool onToolDropBegan(const eng::Touch&) { return false; }
    virtual void onToolDropMoved(const eng::Touch&) {}
    virtual void onToolDropEnded(const eng::Touch&) {}
    // The system took the touch of a running drag: nothing is dropped; by default the copy flies home.
    virtual void onToolDropCancelled(const eng::Touch&) { onDropCancel(); }
    // A tap on the click node.
    virtual void onToolClick(const eng::Touch&) {}
    virtual void onCloseEye(bool) {}

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    // Plays `file` unless another throttled sound played within the last half second.
    void onPlayEffect(const std::string& file);
    // Stops every tool's hint animation and puts it back on its recorded home; the shadows of the
    // tools shown come back with them.
    void onStopJumpTool();

    // The decorations of a page, never picked; a group of tools like a page's uses them too.
    static const std::vector<std::string>& getPageDecorations();
    // Optional groups, looked up on each touch and skipped when the layout lacks them.
    void setPickGroups(std::vector<PickGroup> groups) { pickGroups_ = std::move(groups); }
    void setHomeGroups(std::vector<std::string> groups) { homeGroups_ = std::move(groups); }

    // The lift of `touch` is a tap on the pressed node: it moved at most the tap tolerance on
    // each axis. (A tap on "bg" reaches no onToolClick.)
    bool isTap(const eng::Touch& touch) const;
    eng::Vec2 getTouchStart() const { return touchStart_; }
    int getEffectTicks() const { return effectTicks_; }
    const std::vector<TOOLPOSITION>& getToolPositions() const { return toolPositions_; }

    void onEnter() override;
    void onExit() override;

private:
    bool pickTool(eng::Vec2 at);
    void recordToolPositions();
    const TOOLPOSITION* findPosition(const eng::Node& tool) const;

    int effectTicks_ = 1000;  // the first throttled sound plays at once
    eng::Vec2 touchStart_;
    std::vector<TOOLPOSITION> toolPositions_;
    std::vector<PickGroup> pickGroups_;
    std::vector<std::string> homeGroups_;
};

}  // namespace velk
