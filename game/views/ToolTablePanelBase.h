// The part of a tool-table panel that does not depend on its activity: the moves of the current
// drag, laying a tool down for good, and the little jump a tapped tool makes. ToolTablePanel adds
// the table and the run over it.
#pragma once

#include "actions/Action.h"
#include "views/MoveToolView.h"

namespace velk {

class ToolTablePanelBase : public MoveToolView {
public:
    static constexpr float kJumpTime = 0.5f;
    static constexpr float kJumpHeight = 50.0f;

    // Move events of the current drag; reset when a drag may begin.
    int getMoveCount() const { return moveCount_; }
    void setMoveCount(int moves) { moveCount_ = moves; }
    // The tool in hand was laid down for good: its copy goes and the drag holds nothing any more.
    void onToolLaid();
    // One jump in place, 50 points high, over 0.5 s.
    static eng::ActionPtr jumpInPlace();

private:
    int moveCount_ = 0;
};

}  // namespace velk
