#include "minigames/BuyFailView.h"

#include "kit/VelkMainLayer.h"
#include "minigames/SelectGameView.h"

namespace velk {

void BuyFailView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    if (!button) return;
    auto keepSelf = self();
    if (button->getName() == "minigame") VelkMainLayer::getInstance()->addChild(SelectGameView::create());
    removeFromParent();
}

}  // namespace velk
