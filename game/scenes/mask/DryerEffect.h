// The hair dryer: the fur flutters in the air stream for as long as the drag lasts, and the water
// drops under the nozzle dry away silently; where it blows over the fur, the coat turns dry and
// fluffy.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class DryerEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
    void onLetGo(MaskContext& context) const override;
};

}  // namespace velk
