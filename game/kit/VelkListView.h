// A panel holding a scrolling table of item icons at the screen edge: it slides in and out, plays
// an intro scroll, reports a tap on an item (a locked item only opens the unlock offer), tints
// the chosen item, and lets an item be pulled out sideways (vertical list) or upwards
// (horizontal list) when the list allows it. The activity lists derive from it: they set the UI
// node (a layout with the list area "quyu" and the panel background "bg"), build the icons, and
// implement the pull-out hooks with the drag mechanics of VelkDropView.
//
// The list hears touches ahead of the scene, at a fixed priority, and routes them to its table
// itself: a touch on the table is claimed; a move past the pull-out travel from an item that may
// leave turns the touch into a pull-out (the table neither scrolls further nor taps); any other
// move scrolls. The list holds its icons; the table keeps them in its cells, made once per index,
// so scrolling never re-makes an icon.
#pragma once

#include <memory>
#include <vector>

#include "kit/VelkDropView.h"
#include "kit/VelkListIconView.h"
#include "ui/TableView.h"

namespace velk {

enum LIST_DIRECTION {
    LIST_VERTICAL = 1,    // scrolls vertically, first item at the top; pulled out sideways
    LIST_HORIZONTAL = 2,  // scrolls horizontally; pulled out upwards
};

class VelkListView : public VelkDropView, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr int kTouchPriority = -1;
    static constexpr float kPullOutTravel = 60;  // window points, more than this
    static constexpr float kMinCellSide = 100;   // along the scroll axis
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kHideDelay = 0.1f;
    static constexpr float kIntroScrollTime = 0.5f;
    static constexpr const char* kAreaName = "quyu";
    static constexpr const char* kBackgroundName = "bg";

    using Icons = std::vector<std::shared_ptr<VelkListIconView>>;

    VelkListView();

    // An item is being pulled out: began once, moved with the finger, ended on lift or cancel.
    // The icon is the one pressed, or null if it went away meanwhile. The base does nothing.
    virtual void onDropListBegan(const eng::Touch&, VelkListIconView*) {}
    virtual void onDropListMoved(const eng::Touch&, VelkListIconView*) {}
    virtual void onDropListEnded(const eng::Touch&, VelkListIconView*) {}

    size_t numberOfCells(eng::TableView& table) override;
    eng::Size cellSizeForIndex(eng::TableView& table, size_t index) override;
    eng::NodePtr cellAtIndex(eng::TableView& table, size_t index) override;
    void tableCellTouched(eng::TableView& table, const eng::NodePtr& cell, size_t index) override;

    // Whether items of this list may be pulled out.
    virtual bool getIsDroped() const { return isDroped_; }
    virtual void setIsDroped(bool on) { isDroped_ = on; }

    // Replaces the items (the old ones are let go) and builds a new table in "quyu".
    void addIconView(Icons icons, LIST_DIRECTION direction);
    // Slides the panel to where it stood when it entered the stage (true), or out past the screen
    // edge by the width (vertical) or height (horizontal) of "bg", then hides it (false).
    void onListVisible(bool visible);
    // Reloads the table, jumps to its far end and glides back to the first item.
    void onRunEndSlideStart();
    // The cell of an icon: at least kMinCellSide along the scroll axis, the area's size across.
    eng::Size getIconSize(long index) const;
    // Where the touch that last ended on the table was lifted, in window pixels ((0, 0) when
    // none has, or there is no table): where a tap that chose an item ended.
    eng::Vec2 getLastTapLocation() const;

    const Icons& getIcons() const { return icons_; }
    std::shared_ptr<eng::TableView> getTable() const { return table_; }
    LIST_DIRECTION getDirection() const { return direction_; }
    eng::Vec2 getShownPosition() const { return shownPosition_; }
    bool isPullingOut() const { return dragging_; }

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    eng::NodePtr area() const;
    // The icon of the table's index, or null.
    std::shared_ptr<VelkListIconView> iconAt(size_t index) const;
    bool startsPullOut(const eng::Touch& touch, const VelkListIconView* icon) const;

    Icons icons_;
    eng::Vec2 shownPosition_;
    eng::Vec2 touchStart_;
    bool dragging_ = false;
    LIST_DIRECTION direction_ = LIST_VERTICAL;
    std::weak_ptr<VelkListIconView> pressedIcon_;
    std::shared_ptr<eng::TableView> table_;
    bool isDroped_ = false;
};

}  // namespace velk
