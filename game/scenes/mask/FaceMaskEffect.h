// The face mask: held over the cat's face it is laid there, and the tool stays out of the panel
// until the mask comes off again.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class FaceMaskEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
};

}  // namespace velk
