/*
 * Passes each touch point to fadeInCoatLayer, which works on the "shanguang" layer.
 */
#include "scenes/mask/PuffEffect.h"

#include "scenes/mask/MaskCoat.h"

namespace velk {

bool PuffEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    fadeInCoatLayer(context, "shanguang", at);
    return true;
}

}  // namespace velk
