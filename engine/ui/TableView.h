// A scrolling list of cells in a clipped view rectangle: vertical (the first cell at the top) or
// horizontal (the first cell at the left). Cells come from a data source, are made once per
// index as they come into view and kept; a delegate hears taps and scrolling. The view is the
// node's content rectangle; the cells sit in a container whose position is the content offset.
// A touch that begins inside the visible view is claimed (by the table's own scene-graph
// listener, or by an owner that routes touches to it); dragging scrolls, beyond the ends at half
// the finger's pace; on release the content keeps its speed and slows down, and springs back when
// it is past an end; a touch that never moved 10 pixels away taps the cell it began and ended on.
// All motion steps with the director's frames (the node's update timer), so pausing the table or
// taking it off stage freezes it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Node.h"
#include "input/Listeners.h"
#include "input/Touch.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace eng {

class TableView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    // Window pixels a touch may wander from where it began and still be a tap.
    static constexpr float kTapSlop = 10;
    // Fraction of the speed kept per 1/60 s while flinging inside the ends, and past them.
    static constexpr float kDeceleration = 0.95f;
    static constexpr float kDecelerationPastEnd = 0.6f;
    // Below this speed (points a second) a fling stops.
    static constexpr float kStopSpeed = 10;
    static constexpr float kBounceSeconds = 0.2f;

    static std::shared_ptr<TableView> create(Size viewSize, Direction direction = Direction::Vertical);
    TableView(Size viewSize, Direction direction);
    const char* typeName() const override { return "TableView"; }

    // Both are held weakly: a table never keeps its owner alive nor calls into a dead one.
    // Setting the data source reloads the cells.
    void setDataSource(const std::shared_ptr<TableViewDataSource>& source);
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);
    Direction getDirection() const { return direction_; }

    // The view rectangle is the content size.
    void setContentSize(Size viewSize) override;
    Size getViewSize() const { return getContentSize(); }
    // Size of all cells together.
    Size getContainerSize() const { return containerSize_; }

    // Drops every cell, asks the data source afresh and shows the first cell.
    void reloadData();
    size_t numberOfCells() const { return slots_.size(); }
    // The cell made for `index`, or null while it has not come into view yet.
    NodePtr cellAt(size_t index) const;
    // The cell's slot in the container's space.
    Rect slotRect(size_t index) const;
    // The index whose slot holds this window point, if any.
    std::optional<size_t> indexAtWindowPoint(Vec2 windowPoint) const;

    // The container's position in the view. The offset showing the first cell is the minimum
    // (vertical) or the maximum (horizontal).
    Vec2 getContentOffset() const { return offset_; }
    Vec2 minContentOffset() const;
    Vec2 maxContentOffset() const;
    // Stops any motion and sets the offset at once.
    void setContentOffset(Vec2 offset);
    // Glides there linearly over `seconds`, landing exactly; a touch on the table stops it.
    void setContentOffset(Vec2 offset, float seconds);
    // A drag, fling, bounce or glide is under way.
    bool isMoving() const { return motion_ != Motion::None || touchId_.has_value(); }

    // Touch handling; the table's own listener calls these, an owner with a listener of its own
    // may call them instead. touchBegan claims a touch inside the visible view.
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    // The touch in progress is over for the table: no fling, no tap (it still springs back
    // inside its ends). For an owner that takes the touch over, as when an item is pulled out.
    void tellTouchEnded();
    // Forgets the cell the touch began on, so the touch cannot tap it.
    void clearPressedCell() { pressed_.reset(); }
    std::optional<size_t> getPressedIndex() const { return pressed_; }
    // The last touch that ended on the table (where a tap that chose a cell was lifted).
    const std::optional<Touch>& getLastEndedTouch() const { return lastEnded_; }
    // Whether a touch at this window point would be claimed.
    bool acceptsTouchAt(Vec2 windowPoint) const;
    // An owner that routes touches itself turns the table's own listener off, so no touch is
    // handled twice.
    void setListensForTouches(bool on);
    bool listensForTouches() const { return listens_; }

    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }

    void onEnter() override;
    void onExit() override;

protected:
    void visitChildren(Renderer& renderer, const DrawState& state) override;

private:
    enum class Motion { None, Fling, Glide };
    struct Glide {
        Vec2 from, to;
        float seconds = 0, elapsed = 0;
        bool easeOut = false;
    };

    void step(float dt);
    void stepFling(float dt);
    void stepGlide(float dt);
    void startGlide(Vec2 to, float seconds, bool easeOut);
    // Springs back inside the ends, or stops.
    void settle();
    void endTouch();
    void addListener();
    void removeListener();
    void moveTo(Vec2 offset);
    void makeVisibleCells();
    float along(Vec2 v) const { return direction_ == Direction::Vertical ? v.y : v.x; }
    // `offset` with its coordinate along the scroll axis replaced.
    Vec2 withAlong(Vec2 offset, float value) const;
    Vec2 firstCellOffset() const;

    Direction direction_;
    std::weak_ptr<TableViewDataSource> source_;
    std::weak_ptr<TableViewDelegate> delegate_;
    NodePtr container_;
    std::vector<Rect> slots_;
    std::vector<NodePtr> cells_;
    Size containerSize_;
    uint64_t generation_ = 0;  // bumped by every reload
    Vec2 offset_;
    bool clipping_ = true;

    TouchListenerPtr listener_;
    bool listens_ = true;
    std::optional<int> touchId_;
    Vec2 touchStart_;  // window space
    Vec2 lastPoint_;   // node space, where the drag last moved the content from
    bool dragging_ = false;
    std::optional<size_t> pressed_;
    std::optional<Touch> lastEnded_;
    float travelThisFrame_ = 0;  // along the axis, since the last update

    Motion motion_ = Motion::None;
    uint64_t motionFrame_ = 0;  // motion started in this frame first steps in the next one
    float velocity_ = 0;        // along the axis, points a second
    float lastDt_ = 1.0f / 60.0f;
    Glide glide_;
};

using TableViewPtr = std::shared_ptr<TableView>;

}  // namespace eng
