// What a table view tells its owner: a cell was tapped, the content moved.
#pragma once

#include <cstddef>

#include "core/Node.h"

namespace eng {

class TableView;

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    // A touch began and ended on this cell without dragging the table.
    virtual void tableCellTouched(TableView& table, const NodePtr& cell, size_t index) = 0;
    // The content offset changed (a drag, a fling, a bounce, a glide or a set).
    virtual void tableScrolled(TableView&) {}
};

}  // namespace eng
