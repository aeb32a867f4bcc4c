// The celebration balloons of the spa's farewell and of the show: two rows of four, in the
// pictures "common/qiu1..4.png" at a fifth, two fifths, three fifths and four fifths of the
// window's width, at twice the small scale, each starting half its height below the bottom edge
// and rising by the window's height plus that half in 1.0 to 2.9 s (a random draw each), then
// removing itself. The second row follows the first 0.8 s later.
#pragma once

#include "core/Node.h"

namespace velk {

inline constexpr int kBalloonCount = 8;

// Adds the eight balloons to `parent`, which is expected to cover the window from its origin.
void addBalloons(eng::Node& parent);

}  // namespace velk
