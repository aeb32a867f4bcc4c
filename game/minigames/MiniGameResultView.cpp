#include "minigames/MiniGameResultView.h"

#include <string>

#include "kit/VelkMainLayer.h"
#include "layout/NodeLookup.h"
#include "nodes/Label.h"
#include "state/SaturatingSum.h"
#include "state/VelkData.h"
#include "state/VelkLocalManager.h"

namespace velk {

void MiniGameResultView::onChangeScore(int score) {
    auto ui = getUINode();
    eng::child<eng::Label>(ui, "score")->setString(std::to_string(score));
    creditScore(score);
    eng::child<eng::Label>(ui, "coin")->setString(std::to_string(score));
}

void MiniGameResultView::creditScore(int score) {
    auto* data = VelkData::getInstance();
    data->setCoinNum(saturatingAdd(data->getCoinNum(), score));
    VelkLocalManager::getInstance()->onWriteLocal();
}

void MiniGameResultView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    auto* game = getParent();
    if (!button || !game) return;
    // Removing the game removes this dialog too: both stay alive to the end of the handler.
    auto keepGame = game->self();
    // newGame_ is still needed after the removal.
    auto keepSelf = self();
    const bool again = button->getName() == "again";
    game->removeFromParent();
    if (again) VelkMainLayer::getInstance()->addChild(newGame_());
}

}  // namespace velk
