// The pause dialog of a coin game: "goon" lets the game go on, "back" closes it (the map is under
// it). Either way the game and its pieces are set going again first. The dialog is a child of
// its game view, which stands still while the dialog is up.
#pragma once

#include "minigames/MiniGameDialogView.h"

namespace velk {

class MiniGamePauseView : public MiniGameDialogView {
public:
    void onTouchEnded(const eng::Touch& touch) override;

protected:
    explicit MiniGamePauseView(const char* layout) : MiniGameDialogView(layout, {"back", "goon"}) {}
};

}  // namespace velk
