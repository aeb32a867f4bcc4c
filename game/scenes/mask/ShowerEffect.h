// The shower head: with the cat's eyes shut it rinses the dust (gone after ten hits), washes the
// foam away, and wets the fur with water drops, which drip on the face.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class ShowerEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
    void onLetGo(MaskContext& context) const override;
};

}  // namespace velk
