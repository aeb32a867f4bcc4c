// What one spa tool does to the cat while the child drags it, and at the drop. The panel runs
// the effect of the tool in hand on every move, at the tool's working point, and then lets the
// copy follow the finger unless the effect ended the move. An effect is given a context: the
// tool in hand, the groomed cat ("Cat" of the scene's layout) and the spa's work counters below;
// what it changes lives in the cat's nodes.
#pragma once

#include <functional>

#include "kit/ToolTable.h"

namespace velk {

struct MaskWork {
    static constexpr int kRubsToClean = 10;

    int earRubCount = 0;   // cotton-bud rubs on ear dirt, shared by both ears
    int dustRubCount = 0;  // shower hits on the dust
    // Starts counting clipped claws every frame (starting it again changes nothing).
    std::function<void()> startClawCounter;
};

using MaskContext = ToolContext<MaskWork>;
using MaskToolEffect = ToolEffect<MaskWork>;

}  // namespace velk
