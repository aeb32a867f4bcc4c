#include "scenes/mask/TowelEffect.h"

#include "scenes/mask/MaskToolView.h"
#include "scenes/mask/MaskWaterDrops.h"

namespace velk {

bool TowelEffect::onMoved(MaskToolView& panel, const eng::Touch&, eng::Vec2 at) const {
    panel.onCloseEye(true);
    MaskWaterDrops::dry(panel, at, true);
    return true;
}

void TowelEffect::onDropped(MaskToolView& panel) const {
    panel.onCloseEye(false);
}

}  // namespace velk
