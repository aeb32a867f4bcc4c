// A tool panel whose tools are spread over pages side by side in the strip "tool" (page k is
// the child "tool<k>", 680 design units wide): a sideways swipe longer than a seventh of the
// window turns the page, the strip follows the finger meanwhile and snaps to its page on lift,
// a row of page dots shows where the child is, and the optional buttons "tooloff" / "toolon"
// slide the whole panel out of the way and back. Touching the panel's background "bg" only
// swipes; it never drags or taps.
//
// For a child who cannot read yet the panel guides without words (PanelGuide): a hand shows
// the first use of a tool (getGuideHint says which, and where to) and comes back when the panel
// is left alone; arrows either side of the page dots wiggle where more pages lie, and a tap on an arrow
// or a page dot turns to that page. A tap on them is still a touch of "bg": a swipe begun there
// swipes as before.
//
// Subclasses set the page count and call onInitPage(false) once when they have built their
// layout; onDecodePage tells them the page changed.
#pragma once

#include <functional>

#include "kit/PanelGuide.h"
#include "kit/ToolView.h"

namespace velk {

class MoveToolView : public ToolView {
public:
    static constexpr float kPageWidth = 680.0f;
    static constexpr float kIntroTime = 0.7f;
    static constexpr float kSnapTime = 0.2f;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kShownBgY = 89.5f;
    static constexpr int kSwipeFraction = 7;  // a swipe must exceed the window width / 7
    // Tag of the strip's page moves, so a newer move replaces an older one.
    static constexpr int kPageMoveTag = 0x7001;

    virtual void onDecodePage() {}
    virtual int getMaxPage() const { return maxPage_; }
    virtual void setMaxPage(int pages) { maxPage_ = pages; }
    virtual int getCurrentPage() const { return currentPage_; }
    virtual void setCurrentPage(int page) { currentPage_ = page; }
    virtual int getLastPage() const { return lastPage_; }
    virtual void setLastPage(int page) { lastPage_ = page; }

    // Moves the strip to the current page (0.2 s when animated; the first set-up slides in from
    // the last page over 0.7 s), rebuilds the dots, and runs onDecodePage if the page changed.
    void onInitPage(bool animated);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    // A cancelled swipe turns no page: the strip goes back to the page it left.
    void onTouchCancelled(const eng::Touch& touch) override;

    eng::NodePtr getPageDots() const { return pageDots_; }
    // Null until the first page set-up.
    std::shared_ptr<PanelGuide> getGuide() const { return guide_; }
    // What the guiding hand shows; by default a tap on the first tool of the current page that
    // is not locked.
    virtual PanelGuide::Hint getGuideHint() const;

protected:
    // The first node of the current page a finger may pick now (shown, not a decoration, not
    // locked) that `wanted` accepts; null if none.
    eng::NodePtr firstOnPage(const std::function<bool(const eng::Node&)>& wanted) const;

private:
    // What the touch presses: a tool, "bg" (also for an arrow or a dot), or nothing.
    bool pickOnPanel(const eng::Touch& touch);
    // The hide and show buttons; true when one of them was hit.
    bool onPanelButtons(eng::Vec2 at);
    void movePanel(float toolY, float bgY);
    bool addPageDots();
    // The window box of the page dots.
    eng::Rect dotRow() const;
    void moveStripTo(float seconds);
    void addGuide();

    eng::NodePtr pageDots_;
    std::shared_ptr<PanelGuide> guide_;
    int pageAsked_ = 0;  // the page an arrow or dot under the pressed finger asks for, or 0
    int maxPage_ = 0;
    int currentPage_ = 1;
    int lastPage_ = 1;
};

}  // namespace velk
