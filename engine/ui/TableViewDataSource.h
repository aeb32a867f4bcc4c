// What a table view asks of whoever fills it: how many cells, how big each one is, and the cell
// node for an index. The table asks for each cell once, when it first comes into view, and keeps
// it until the data is reloaded, so a cell's content is never re-made while scrolling.
#pragma once

#include <cstddef>

#include "core/Math.h"
#include "core/Node.h"

namespace eng {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual size_t numberOfCells(TableView& table) = 0;
    virtual Size cellSizeForIndex(TableView& table, size_t index) = 0;
    // A detached node (one with a parent is taken from it); its anchor point is put on the same
    // relative point of the cell's slot.
    virtual NodePtr cellAtIndex(TableView& table, size_t index) = 0;
};

}  // namespace eng
