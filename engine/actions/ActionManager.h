// The action manager: advances the running actions of every node once a frame, in the order the
// nodes got their first action. Finished and stopped actions are dropped after the pass, so an
// action may stop itself, its siblings, or remove its node from inside a call-back.
#pragma once

#include <cstdint>

#include "core/NodeRegistry.h"

namespace eng {

class ActionManager {
public:
    void registerNode(Node& node);
    void step(float dt, uint64_t frame);
    void clear() { targets_.clear(); }
    size_t targetCount() const { return targets_.size(); }

private:
    NodeRegistry targets_;
};

}  // namespace eng
