// The comb: leaves and mud clumps under its teeth fall out of the tangled fur. A clump already
// falling can be caught again and falls further; a leaf only falls once.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class CombEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
};

}  // namespace velk
