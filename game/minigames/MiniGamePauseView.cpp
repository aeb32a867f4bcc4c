#include "minigames/MiniGamePauseView.h"

#include "minigames/VelkMiniGameView.h"

namespace velk {

void MiniGamePauseView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    auto* game = dynamic_cast<VelkMiniGameView*>(getParent());
    if (!button || !game) return;
    // Either button ends this dialog: it and the game stay alive to the end of the handler.
    auto keepGame = game->self();
    auto keepSelf = self();
    game->onResume();
    if (button->getName() == "back")
        game->removeFromParent();
    else
        removeFromParent();
}

}  // namespace velk
