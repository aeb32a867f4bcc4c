// "Not yet", said without words: a thing the child cannot have now (a covered place of the map,
// a locked tool or list item) shakes its head with a soft bump when it is tapped, so the tap is
// answered even before anything else happens.
#pragma once

#include "core/Node.h"

namespace velk {

inline constexpr const char* kNotYetSound = "pengzhuang.mp3";
inline constexpr float kNotYetDegrees = 8;
inline constexpr int kNotYetTag = 31;

// Plays the bump and rocks `node` about its anchor (8 degrees each way, back to upright in
// 0.34 s); a shake still running starts over.
void shakeNotYet(eng::Node& node);

}  // namespace velk
