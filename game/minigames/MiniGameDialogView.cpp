#include "minigames/MiniGameDialogView.h"

#include "kit/ModalDialogs.h"
#include "layout/NodeLookup.h"

namespace velk {

void MiniGameDialogView::onRun() {
    markModal(*this);
    addGrayLayer();
    openUI({layout_, ALIGN_CENTER, SCALE_SMALL});
}

bool MiniGameDialogView::onTouchBegan(const eng::Touch& touch) {
    // Otherwise a touch that misses would act on the button chosen before.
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
