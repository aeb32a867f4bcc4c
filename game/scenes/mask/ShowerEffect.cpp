#include "scenes/mask/ShowerEffect.h"

#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "scenes/mask/MaskCoat.h"
#include "scenes/mask/MaskFoam.h"
#include "scenes/mask/MaskWaterDrops.h"

namespace velk {

bool ShowerEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    context.closeEyes(true);
    const auto& cat = context.cat;
    auto dust = eng::childAtPath(cat, "zaluan/hui");
    if (VelkBaseView::getIsClickNode(dust.get(), at)) {
        int hits = context.work.dustRubCount + 1;
        // The hit that reaches the limit hides the dust and restarts the count at 0.
        if (hits == MaskWork::kRubsToClean) {
            hits = 0;
            dust->setOpacity(1);
        }
        context.work.dustRubCount = hits;
    }
    // This is a copy of the child list, so the loop does not depend on what washAwayFoam does to
    // the parent.
    auto foam = eng::child(cat, "paopao")->getChildren();
    for (auto& bubble : foam)
        if (bubble->getName() != "paopao" && VelkBaseView::getIsClickNode(bubble.get(), at))
            washAwayFoam(*bubble);
    MaskWaterDrops::wet(eng::child(cat, "shuizhu"), at);
    takeOffCoatLayer(context, "pengsong");  // wet fur is no longer fluffy
    return true;
}

void ShowerEffect::onLetGo(MaskContext& context) const {
    context.closeEyes(false);
}

}  // namespace velk
