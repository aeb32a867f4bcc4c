// The part of a tool-table panel that does not depend on its activity: the moves of the current
// drag, laying a tool down for good, the little jump a tapped tool makes (once, for ever as a
// hint, or by a box's partner), and a used tool growing back into its place. ToolTablePanel adds
// the table and the run over it.
#pragma once

#include "actions/Action.h"
#include "kit/MoveToolView.h"

namespace velk {

class ToolTablePanelBase : public MoveToolView {
public:
    static constexpr float kJumpTime = 0.5f;
    static constexpr float kJumpHeight = 50.0f;
    static constexpr float kGrowTime = 0.5f;

    // Move events of the current drag; reset when a drag may begin.
    int getMoveCount() const { return moveCount_; }
    void setMoveCount(int moves) { moveCount_ = moves; }
    // The tool in hand was laid down for good: its copy goes and the drag holds nothing any more.
    void onToolLaid();
    // One jump in place, 50 points high, over 0.5 s.
    static eng::ActionPtr jumpInPlace();
    // The hint hop: the same jump for ever, until a touch of the panel stops it.
    static eng::ActionPtr jumpForEver();
    // A tool back in the panel after its use: shown, growing from nothing to `scale` over 0.5 s.
    static void growBack(eng::Node& tool, float scale);
    // The box's partner (its sibling tagged one more: the puff of a puff box, the lipstick of a
    // lipstick box) jumps once; the partner's shadow, a sibling "yingzi" of that tag, hides
    // during the jump.
    void jumpPartnerOf(const eng::Node& box);

private:
    int moveCount_ = 0;
};

}  // namespace velk
