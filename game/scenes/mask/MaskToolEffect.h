// What one spa tool does to the cat while the child drags it, and at the drop. The panel runs
// the effect of the tool in hand on every move, at the tool's working point (where its business
// end is, worked out from the finger and the dragged picture), and then lets the copy follow the
// finger unless the effect ended the move. Effects keep no state of their own: what they count
// lives in the panel, what they change lives in the cat's nodes.
#pragma once

#include "core/Math.h"
#include "input/Touch.h"

namespace velk {

class MaskToolView;

class MaskToolEffect {
public:
    virtual ~MaskToolEffect() = default;
    // False ends the move here: the copy does not follow the finger on this event.
    virtual bool onMoved(MaskToolView& panel, const eng::Touch& touch, eng::Vec2 at) const = 0;
    // The tool's own part of a drop.
    virtual void onDropped(MaskToolView&) const {}
};

}  // namespace velk
