#include "minigames/MiniGameView.h"

#include <string>

#include "kit/Pulse.h"
#include "kit/VelkMainLayer.h"
#include "layout/NodeLookup.h"
#include "minigames/SelectGameView.h"
#include "nodes/Label.h"
#include "state/VelkData.h"

namespace velk {

void MiniGameView::onRun() {
    auto ui = openUI({kLayout, ALIGN_BOTTOM_CENTER, SCALE_SMALL});
    auto button = eng::child(ui, "minigame");
    button->runAction(pulse(*button, kPulseLarger, kPulseSmaller, kPulseSeconds));
    refreshCoins();
}

void MiniGameView::refreshCoins() {
    eng::child<eng::Label>(getUINode(), "num")
        ->setString(std::to_string(VelkData::getInstance()->getCoinNum()));
}

bool MiniGameView::onTouchBegan(const eng::Touch& touch) {
    auto button = eng::child(getUINode(), "minigame");
    // Unlike the modal dialogs, this view declines touches off its button, leaving them for
    // others.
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
