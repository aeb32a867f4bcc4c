// What a fingertip reaches. A child's fingertip covers about 48 dp of a phone's screen, and a
// tool drawn slimmer than that (a lipstick, a lash brush) must still be easy to press: where a
// touch hits no node exactly, a node drawn narrower or lower than a fingertip counts as that
// wide or high about its centre, and of those the touch falls in, the nearest is the one meant. A dp is taken
// as the window's short side / 360 (phones are about 360 dp across), so on a 1080 x 1920 phone a fingertip is
// 144 pixels.
#pragma once

#include <vector>

#include "core/Node.h"

namespace velk::reach {

inline constexpr float kFingerDp = 48;
inline constexpr float kPhoneWidthDp = 360;

// A fingertip's side in window pixels for the current window.
float fingerSide();
// Of `candidates` (hittable as VelkBaseView::getIsClickNode counts it), the one whose box, grown
// to a fingertip where it is smaller, holds the window point `at`, nearest its centre first;
// null when none.
eng::NodePtr nearestWithinReach(const std::vector<eng::NodePtr>& candidates, eng::Vec2 at);

}  // namespace velk::reach
