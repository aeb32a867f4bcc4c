// The shampoo bottles: rubbing a foam area adds one foam bubble on every third move event, so the
// foam builds up with the rubbing rather than in one go. Adding a bubble ends that move.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class ShampooEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
};

}  // namespace velk
