#include "scenes/mask/ShowerEffect.h"

#include "layout/NodeLookup.h"
#include "platform/VelkSoundManager.h"
#include "scenes/mask/MaskToolView.h"
#include "scenes/mask/MaskWaterDrops.h"

namespace velk {

bool ShowerEffect::onMoved(MaskToolView& panel, const eng::Touch&, eng::Vec2 at) const {
    panel.onCloseEye(true);
    auto cat = panel.getCat();
    auto dust = eng::childAtPath(cat, "zaluan/hui");
    if (VelkBaseView::getIsClickNode(dust.get(), at)) {
        int hits = panel.getDustRubCount() + 1;
        if (hits == MaskToolView::kRubsToClean) {
            hits = 0;
            dust->setOpacity(1);
        }
        panel.setDustRubCount(hits);
    }
    auto foam = eng::child(cat, "paopao")->getChildren();
    for (auto& bubble : foam)
        if (bubble->getName() != "paopao" && VelkBaseView::getIsClickNode(bubble.get(), at))
            MaskToolView::washAwayFoam(*bubble);
    MaskWaterDrops::wet(eng::child(cat, "shuizhu"), at);
    return true;
}

void ShowerEffect::onDropped(MaskToolView& panel) const {
    panel.onCloseEye(false);
    VelkSoundManager::getInstance()->onStopLoopEffect("pentou.mp3");
}

}  // namespace velk
