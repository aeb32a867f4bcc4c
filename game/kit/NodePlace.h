// Where a node stands on screen, and that place as a point of another node's space: what a
// scene needs to send something from one layer to a node of another (a pour to the bowl, a
// kiss to the mouth, a particle onto a tool).
#pragma once

#include "core/Math.h"
#include "core/Node.h"

namespace velk {

// The node's position in window points; a node without a parent stands where it says.
eng::Vec2 worldPosition(const eng::Node& node);
// The node's place as a point of `space`'s own coordinates.
eng::Vec2 positionIn(const eng::Node& space, const eng::Node& node);

}  // namespace velk
