// The cotton bud: ten rubs on an open ear's dirt wipe it off. The rub counter is shared by both
// ears. At a drop, an ear whose dirt is gone is clean: its close-up closes and the other ear's
// marker starts spinning.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class CottonBudEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
    void onDropped(MaskContext& context) const override;
};

}  // namespace velk
