// The coat's finishing layers over the cat: "pengsong", the dry and fluffy coat the dryer leaves,
// and "shanguang", the glitter the sparkle puff leaves. Both wait at opacity 1 and fade in once
// the tool passes over the fur ("mao"); water from the shower takes the fluff away again.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

// Fades the layer in when `at` (window coordinates) is over the fur and the layer is still off.
void fadeInCoatLayer(const MaskContext& context, const char* layer, eng::Vec2 at);
// Puts the layer back off at once.
void takeOffCoatLayer(const MaskContext& context, const char* layer);

}  // namespace velk
