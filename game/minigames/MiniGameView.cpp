#include "minigames/MiniGameView.h"

#include <string>

#include "actions/Actions.h"
#include "app/VelkData.h"
#include "app/VelkMainLayer.h"
#include "app/VelkReaderManager.h"
#include "layout/NodeLookup.h"
#include "minigames/SelectGameView.h"
#include "nodes/Label.h"

namespace velk {

namespace act = eng::act;

void MiniGameView::onRun() {
    auto ui = VelkReaderManager::getNodeFromStudio680_1024(kLayout, ALIGN_BOTTOM_CENTER, SCALE_SMALL);
    setUINode(ui);
    addChild(ui);
    auto button = eng::child(ui, "minigame");
    const float sx = button->getScaleX(), sy = button->getScaleY();
    button->runAction(act::repeatForever(act::sequence(act::scaleTo(kPulseSeconds, sx * 1.2f, sy * 1.2f),
                                                       act::scaleTo(kPulseSeconds, sx * 0.8f, sy * 0.8f))));
    refreshCoins();
}

void MiniGameView::refreshCoins() {
    eng::child<eng::Label>(getUINode(), "num")
        ->setString(std::to_string(VelkData::getInstance()->getCoinNum()));
}

bool MiniGameView::onTouchBegan(const eng::Touch& touch) {
    auto button = eng::child(getUINode(), "minigame");
    if (!getIsClickNode(button.get(), touch.getLocation())) return false;
    setClickNode(button);
    return true;
}

void MiniGameView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    if (button && button->getName() == "minigame")
        VelkMainLayer::getInstance()->addChild(SelectGameView::create());
}

void MiniGameView::onEnter() {
    schedule("coins", kCoinRefreshSeconds, [this](float) { refreshCoins(); });
    VelkBaseView::onEnter();
}

void MiniGameView::onExit() {
    unschedule("coins");
    VelkBaseView::onExit();
}

}  // namespace velk
