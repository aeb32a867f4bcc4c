#include "scenes/mask/DryerEffect.h"

#include "actions/Actions.h"
#include "layout/NodeLookup.h"
#include "scenes/mask/MaskCoat.h"
#include "scenes/mask/MaskWaterDrops.h"

namespace velk {
namespace {

eng::NodePtr blownFur(const MaskContext& context) {
    return eng::childAtPath(context.cat, "zaluan/fengchui1_50");
}

}  // namespace

bool DryerEffect::onMoved(MaskContext& context, const eng::Touch&, eng::Vec2 at) const {
    namespace act = eng::act;
    // One more flutter each move: the longer the drag, the livelier the fur.
    blownFur(context)->runAction(
        act::repeatForever(act::sequence(act::toggleVisibility(), act::delay(0.1f))));
    MaskWaterDrops::dry(context, at, false);
    fadeInCoatLayer(context, "pengsong", at);
    return true;
}

void DryerEffect::onLetGo(MaskContext& context) const {
    auto fur = blownFur(context);
    fur->stopAllActions();
    fur->setVisible(false);
}

}  // namespace velk
