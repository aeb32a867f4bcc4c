// The scheduler: steps every node's keyed timers once a frame. It keeps weak references to the
// nodes that have timers, in the order they first got one; a node that is off stage or paused
// neither fires nor accumulates time, and a node that dies simply drops out.
#pragma once

#include <memory>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    void registerNode(Node& node);
    // Fires every timer whose interval has passed, with the time since its previous call.
    void step(float dt, uint64_t frame);
    void clear() { targets_.clear(); }
    size_t targetCount() const { return targets_.size(); }

private:
    std::vector<std::weak_ptr<Node>> targets_;
};

}  // namespace eng
