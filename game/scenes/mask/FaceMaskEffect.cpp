#include "scenes/mask/FaceMaskEffect.h"

#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"

namespace velk {

bool FaceMaskEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    auto mask = eng::childAtPath(context.cat, "lian/mianmo");
    if (!VelkBaseView::getIsClickNode(mask.get(), at)) return true;
    context.playEffect("pengzhuang.mp3");
    mask->setOpacity(255);
    context.lay();
    return false;
}

}  // namespace velk
