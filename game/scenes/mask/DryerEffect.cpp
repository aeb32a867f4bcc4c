#include "scenes/mask/DryerEffect.h"

#include "actions/Actions.h"
#include "layout/NodeLookup.h"
#include "platform/VelkSoundManager.h"
#include "scenes/mask/MaskToolView.h"
#include "scenes/mask/MaskWaterDrops.h"

namespace velk {
namespace {

eng::NodePtr blownFur(const MaskToolView& panel) {
    return eng::childAtPath(panel.getCat(), "zaluan/fengchui1_50");
}

}  // namespace

bool DryerEffect::onMoved(MaskToolView& panel, const eng::Touch&, eng::Vec2 at) const {
    namespace act = eng::act;
    // One more flutter each move: the longer the drag, the livelier the fur.
    blownFur(panel)->runAction(act::repeatForever(act::sequence(act::toggleVisibility(), act::delay(0.1f))));
    MaskWaterDrops::dry(panel, at, false);
    return true;
}

void DryerEffect::onDropped(MaskToolView& panel) const {
    auto fur = blownFur(panel);
    fur->stopAllActions();
    fur->setVisible(false);
    VelkSoundManager::getInstance()->onStopLoopEffect("chuifengji.mp3");
}

}  // namespace velk
