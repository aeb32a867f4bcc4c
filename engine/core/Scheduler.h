// The scheduler: steps every node's keyed timers once a frame, in the order the nodes got their
// first timer. A node that is off stage or paused neither fires nor accumulates time.
#pragma once

#include <cstdint>

#include "core/NodeRegistry.h"

namespace eng {

class Scheduler {
public:
    void registerNode(Node& node);
    // Fires every timer whose interval has passed, with the time since its previous call.
    void step(float dt, uint64_t frame);
    void clear() { targets_.clear(); }
    size_t targetCount() const { return targets_.size(); }

private:
    NodeRegistry targets_;
};

}  // namespace eng
