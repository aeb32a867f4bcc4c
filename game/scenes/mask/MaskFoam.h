// The foam the shampoo rubs into the fur: bubbles added under "Cat"/"paopao" beside the areas
// (also named "paopao") that take them. The shower washes the bubbles it meets away, and every
// bubble goes when the child leaves the shampoo and shower pages.
#pragma once

#include "core/Node.h"

namespace velk {

// The bubble shrinks away over 0.5 s and goes.
void washAwayFoam(eng::Node& bubble);

}  // namespace velk
