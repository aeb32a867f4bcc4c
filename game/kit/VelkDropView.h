// The mechanics shared by everything the child pulls across the screen (tool panels, item
// lists): a copy of the source node follows the finger in the effects overlay, optionally with a
// trail, and at the end either flies back home or is dropped, after which the source node and
// its shadows ("yingzi" siblings with the source's tag) are restored. While the copy exists the
// overlay holds a child tagged VelkEffectLayer::kDraggedToolTag, which makes it swallow every
// other finger.
//
// A panel whose pages hold parts with a state of their own (an open and a closed box) names them
// with setKeepVisibility, so a page coming back after a tool was used in place leaves them as
// they are; setBoxShadows pairs such a box with a shadow that follows it. A panel that swaps
// parts when a tool is put away does it in onPutAway.
//
// The source node, the copy and the trail are only watched: the panel's layout owns the source,
// the overlay owns the copy and the trail (a scene switch clears it), so none of them can dangle.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/VelkBaseView.h"

namespace eng {
class MotionStreak;
class Sprite;
}  // namespace eng

namespace velk {

class VelkDropView : public VelkBaseView {
public:
    static constexpr float kCopyScale = 1.28f;  // times the small screen scale
    static constexpr float kFlyBackTime = 0.5f;
    static constexpr float kTrailFadeTime = 1.0f;
    static constexpr float kTrailMinSegment = 1.0f;
    static constexpr float kTrailWidth = 10.0f;  // times the small screen scale
    static constexpr const char* kTrailPicture = "common/streak.png";

    // Decides what a drop did; called by onDropEnd only while a copy exists.
    virtual void onDropEndCallBack(const eng::Touch&) {}
    virtual eng::NodePtr getDropNode() const { return dropNode_.lock(); }
    virtual void setDropNode(const eng::NodePtr& node) { dropNode_ = node; }
    virtual std::shared_ptr<eng::Sprite> getDropingView() const { return dropingView_.lock(); }
    virtual void setDropingView(const std::shared_ptr<eng::Sprite>& view) { dropingView_ = view; }

    // Starts the copy of the drop node under the finger: a sprite of `picture`, or of the drop
    // node's own texture when `picture` is empty. Without a trail the source is shown or hidden
    // by `keepSourceVisible`; a hidden source takes its shadows with it.
    void onDropBegin(const eng::Touch& touch, const std::string& picture, bool keepSourceVisible,
                     bool withTrail);
    void onDropMove(const eng::Touch& touch);
    // Hands the drop to onDropEndCallBack (when a copy exists), then ends the trail.
    void onDropEnd(const eng::Touch& touch);
    // A drag the system took: the trail goes and the copy flies home, the source shown again when
    // it lands; nothing is dropped. Without a copy nothing happens.
    void onDropCancel();
    // Flies the copy home in 0.5 s, then ends the drag showing the source. Unless
    // `keepSourceHidden`, the source reappears at once and the copy lands on it.
    void onDropEndViewFlyEffect(bool keepSourceHidden);
    // Ends the drag: shadows back (with `showSource`), the copy gone, the source shown or not.
    void onRemoveDropView(bool showSource);
    // Shadow bookkeeping after `tool` was used in place; with `delayedReShow` its page comes back
    // 0.5 s later.
    void onYingzi(eng::Node* tool, bool delayedReShow);

    std::shared_ptr<eng::MotionStreak> getStreak() const { return streak_.lock(); }
    // The shadows beside `tool` (its page's "yingzi" children with its tag) shown or hidden, for
    // a tool that comes back to the panel from elsewhere.
    static void setToolShadowVisible(const eng::Node& tool, bool visible);

    // A shadow, shown after a page comes back while its box (both paths under the UI node) is
    // there and shown, hidden otherwise.
    struct BoxShadow {
        std::string box;
        std::string shadow;
    };
    // Names of page parts a delayed re-show leaves alone.
    void setKeepVisibility(std::vector<std::string> names) { keepVisibility_ = std::move(names); }
    void setBoxShadows(std::vector<BoxShadow> shadows) { boxShadows_ = std::move(shadows); }

protected:
    // The drag of `source` ends (onRemoveDropView), before the copy goes and the source is shown
    // or hidden: a panel's own bookkeeping for that tool.
    virtual void onPutAway(eng::Node&) {}

private:
    bool keepsVisibilityOnReShow(const std::string& name) const;
    // The node is the source of the copy in the hand, or a shadow of it beside it.
    bool isInHand(const eng::Node& node) const;
    void updateBoxShadows();
    void removeStreak();
    // The shadows of `tag` among `parent`'s children shown or hidden.
    static void setShadowsVisible(const eng::Node& parent, int tag, bool visible);

    std::weak_ptr<eng::MotionStreak> streak_;
    std::weak_ptr<eng::Node> dropNode_;
    std::weak_ptr<eng::Sprite> dropingView_;
    std::vector<std::string> keepVisibility_;
    std::vector<BoxShadow> boxShadows_;
};

}  // namespace velk
