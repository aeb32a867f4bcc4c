// The pulse the game puts on buttons and arrows that want a tap: for ever, the node scales to a
// first factor times its x scale, then to a second factor times its y scale, each over one stage.
// Both scales are read when the pulse is made, so a pulse started again on a pulsing node pulses
// around wherever the node was caught.
#pragma once

#include "actions/Action.h"
#include "core/Node.h"

namespace velk {

inline constexpr float kPulseStage = 1.5f;

eng::ActionPtr pulse(const eng::Node& node, float first, float second, float stage = kPulseStage);

}  // namespace velk
