// Guidance without words on a paging tool panel, for a child who cannot read yet. A hand shows
// the way: once the panel has settled it drags from a tool to the cat (or taps a tool, on a panel
// whose tools are only tapped), over and over, until the child has done it once; after that it
// comes back only when the panel has been left alone for a while, and goes at the next touch. It
// never shows over an open dialog. Arrows either side of the page dots wiggle where more pages
// lie that way; a tap on an arrow or a page dot asks for that page (the panel turns it). The guide only
// draws and answers questions: the panel tells it about touches and pages.
#pragma once

#include <functional>
#include <memory>

#include "core/Node.h"

namespace eng {
class Sprite;
}

namespace velk {

class PanelGuide : public eng::Node {
public:
    static constexpr float kFirstHintDelay = 1.5f;  // seconds after the panel is built
    static constexpr float kIdleHintDelay = 6.0f;   // seconds left alone before the hand comes back
    static constexpr float kDragSeconds = 1.0f;     // the hand's way from the tool to the cat
    static constexpr float kArrowWiggle = 12.0f;    // points each way, times the small screen scale
    static constexpr float kWiggleSeconds = 0.35f;  // one way of a wiggle
    static constexpr float kWiggleRest = 1.2f;      // still, between two wiggles
    static constexpr float kArrowGap = 10.0f;       // from the dots, times the small screen scale
    static constexpr int kHandZ = 100;

    // What the hand shows: a drag from `tool` to `target`, or a tap on `tool` when the target is
    // null; nothing when the tool is null or cannot be touched now.
    struct Hint {
        eng::NodePtr tool;
        eng::NodePtr target;
    };

    static std::shared_ptr<PanelGuide> create(std::function<Hint()> hintSource);

    // A finger went down on the panel: the hand goes, the child is busy.
    void onTouchDown();
    // The finger lifted: the clock for the next hint starts again.
    void onTouchUp();
    // The child did what the first hint shows (a drag, or a tap on a tap-only panel): from now on
    // the hand waits for idleness.
    void onHintFollowed();
    bool isHintFollowed() const { return followed_; }

    // Puts the arrows either side of the row of page dots (`dots`, a window box) for page
    // `current` of `pages`: the right one where later pages lie, the left one where earlier
    // ones do. Low beside the dots they cover no tool.
    void showArrows(int current, int pages, eng::Rect dots);
    // The page a tap at the window point `at` asks for: the next or previous page for an arrow,
    // page k for the k-th dot of `dots`; 0 for anything else.
    int pageAskedAt(eng::Vec2 at, int current, const eng::Node* dots) const;

    bool isHandShown() const;
    eng::NodePtr getHand() const;
    eng::NodePtr getArrow(bool forward) const;

private:
    void step(float seconds);
    bool showHand();
    void hideHand();

    std::function<Hint()> hintSource_;
    std::shared_ptr<eng::Sprite> hand_, next_, previous_;
    float idle_ = 0;
    bool touching_ = false;
    bool followed_ = false;
};

}  // namespace velk
