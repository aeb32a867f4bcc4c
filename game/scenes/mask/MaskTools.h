// The spa's tools as the panel knows them: for each tool name, the picture of the copy that
// follows the finger, what comes with it when it is picked up (a smaller copy, a particle on the
// copy, a looping sound), the step it marks done, where on the copy it works, and its effect.
// Like tools share a row's effect (the two shampoos, the fruit and their twins).
#pragma once

#include <span>

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

// The fourteen steps of the spa, by their index among the panel's step flags. The first eleven
// are marked by the tools; the last three by the claws clipped in each close-up.
enum MaskStep {
    STEP_LEAVES = 0,
    STEP_MUD = 1,
    STEP_SHAMPOO = 2,
    STEP_SHOWER = 3,
    STEP_TOWEL = 4,
    STEP_DRYING = 5,
    STEP_MASK = 6,
    STEP_FRUIT = 7,
    STEP_EARS = 8,
    STEP_CLIPPER = 9,
    STEP_PUFF = 10,
    STEP_PAW_CLAWS = 11,
    STEP_FIRST_NAILS = 12,
    STEP_SECOND_NAILS = 13,
    STEP_COUNT = 14,
};

using MaskTool = PanelTool<MaskWork>;

// Every tool the spa's panel drags; a node of its layout that is not here is not picked up.
std::span<const MaskTool> getMaskTools();

}  // namespace velk
