#include "minigames/MiniGameDialogView.h"

#include "app/VelkReaderManager.h"
#include "layout/NodeLookup.h"

namespace velk {

void MiniGameDialogView::onRun() {
    addGrayLayer();
    auto ui = VelkReaderManager::getNodeFromStudio680_1024(layout_, ALIGN_CENTER, SCALE_SMALL);
    setUINode(ui);
    addChild(ui);
}

bool MiniGameDialogView::onTouchBegan(const eng::Touch& touch) {
    setClickNode(nullptr);
    auto ui = getUINode();
    for (const char* name : buttons_) {
        auto button = eng::child(ui, name);
        if (getIsClickNode(button.get(), touch.getLocation())) {
            setClickNode(button);
            break;
        }
    }
    return true;
}

}  // namespace velk
