// The coin shortage: a grey backdrop and the "ministore/buyfail.csb" card saying there are not
// enough coins, with "close" and "minigame", which opens the mini-game chooser to earn more.
// Either button closes the dialog. Modal at fixed priority -3, like the other dialogs.
#pragma once

#include "minigames/MiniGameDialogView.h"

namespace velk {

class BuyFailView : public MiniGameDialogView {
public:
    static constexpr int kTouchPriority = -3;
    static constexpr const char* kLayout = "ministore/buyfail.csb";

    BuyFailView() : MiniGameDialogView(kLayout, {"close", "minigame"}) {
        setFixedTouchPriority(kTouchPriority);
    }
    static std::shared_ptr<BuyFailView> create() { return createView<BuyFailView>(); }

    void onTouchEnded(const eng::Touch& touch) override;
};

}  // namespace velk
