#include "minigames/VideoFailView.h"

#include "app/VelkReaderManager.h"
#include "core/Director.h"
#include "layout/NodeLookup.h"
#include "views/TouchBinding.h"

namespace velk {

void VideoFailView::onRun() {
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
    if (getClickNode()) removeFromParent();
}

// The modal listener replaces the base view's scene-ordered one.
void VideoFailView::onEnter() {
    modalTouches_ = bindTouchHandlers(this);
    eng::Director::instance().getEventDispatcher().addFixedListener(modalTouches_, kTouchPriority, this);
    eng::Node::onEnter();
}

void VideoFailView::onExit() {
    eng::Director::instance().getEventDispatcher().removeListener(modalTouches_);
    modalTouches_.reset();
    eng::Node::onExit();
}

}  // namespace velk
