// The fruit slices: held over an empty eye slice that takes that fruit, the fruit is laid on the
// eye (left eye first) and the tool stays out of the panel until the slice is tapped away.
#pragma once

#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class FruitEffect : public MaskToolEffect {
public:
    bool onMoved(MaskContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
};

}  // namespace velk
