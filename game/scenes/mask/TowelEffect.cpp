#include "scenes/mask/TowelEffect.h"

#include "scenes/mask/MaskWaterDrops.h"

namespace velk {

bool TowelEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    context.closeEyes(true);
    MaskWaterDrops::dry(context, at, true);
    return true;
}

void TowelEffect::onLetGo(MaskContext& context) const {
    context.closeEyes(false);
}

}  // namespace velk
