#include "minigames/VideoFailView.h"

#include "kit/ModalDialogs.h"
#include "layout/NodeLookup.h"
#include "services/layouts/VelkReaderManager.h"

namespace velk {

void VideoFailView::onRun() {
    setFixedTouchPriority(kTouchPriority);
    markModal(*this);
    addGrayLayer();
    auto ui = VelkReaderManager::getNodeFromStudio680_1024(kLayout, ALIGN_CENTER, SCALE_SMALL);
    setUINode(ui);
    addChild(ui);
}

bool VideoFailView::onTouchBegan(const eng::Touch& touch) {
    setClickNode(nullptr);
    auto ok = eng::child(getUINode(), "ok");
    if (getIsClickNode(ok.get(), touch.getLocation())) setClickNode(ok);
    return true;
}

void VideoFailView::onTouchEnded(const eng::Touch&) {
    // Where the finger lifts is not checked: sliding off "ok" still closes.
    if (getClickNode()) removeFromParent();
}

}  // namespace velk
