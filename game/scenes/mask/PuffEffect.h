// The sparkle puff: where it passes over the fur, the coat starts to glitter.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class PuffEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
};

}  // namespace velk
