#include "scenes/mask/FaceMaskEffect.h"

#include "layout/NodeLookup.h"
#include "scenes/mask/MaskToolView.h"

namespace velk {

bool FaceMaskEffect::onMoved(MaskToolView& panel, const eng::Touch&, eng::Vec2 at) const {
    auto mask = eng::childAtPath(panel.getCat(), "lian/mianmo");
    if (!VelkBaseView::getIsClickNode(mask.get(), at)) return true;
    panel.onPlayEffect("pengzhuang.mp3");
    mask->setOpacity(255);
    panel.onToolLaid();
    return false;
}

}  // namespace velk
