#include "minigames/SelectGameView.h"

#include "kit/VelkMainLayer.h"
#include "minigames/DaDiShuView.h"
#include "minigames/JieShuiGuoView.h"
#include "services/host/VelkSDKManager.h"

namespace velk {

void SelectGameView::onRun() {
    MiniGameDialogView::onRun();
    VelkSDKManager::showCBInterstial();
}

// Any picked button, "close" included, ends in the removal; keepSelf holds the chooser until then.
void SelectGameView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    if (!button) return;
    auto keepSelf = self();
    const std::string& name = button->getName();
    if (name == "jieshuiguo")
        VelkMainLayer::getInstance()->addChild(JieShuiGuoView::create());
    else if (name == "dadishu")
        VelkMainLayer::getInstance()->addChild(DaDiShuView::create());
    removeFromParent();
}

}  // namespace velk
