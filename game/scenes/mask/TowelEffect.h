// The towel: with the cat's eyes shut it wipes away the water drops that are fully shown.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class TowelEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
    void onLetGo(MaskContext& context) const override;
};

}  // namespace velk
