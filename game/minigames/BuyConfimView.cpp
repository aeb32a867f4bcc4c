/*
 * Closes the dialog first and confirms second, holding itself alive because onConfirm_ is read
 * after the removal.
 */
#include "minigames/BuyConfimView.h"

namespace velk {

void BuyConfimView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    if (!button) return;
    auto keepSelf = self();
    removeFromParent();
    if (button->getName() == "yes" && onConfirm_) onConfirm_();
}

}  // namespace velk
