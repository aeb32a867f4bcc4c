// The nail clipper: long claws under its blades fall off with a snip, in the paw close-up
// (shown or not) and in whichever nail close-up is open. At a drop the claw counter starts.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class ClipperEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
    void onDropped(MaskContext& context) const override;
};

}  // namespace velk
