// The chooser of the two coin games: fruit catch ("jieshuiguo"), whack-a-mole ("dadishu") and a
// close button, over a grey backdrop in the main layer on top of everything there. Every opening
// asks the host for an interstitial. A chosen game takes the chooser's place in the main layer;
// the current scene stays the map.
#pragma once

#include "minigames/MiniGameDialogView.h"

namespace velk {

class SelectGameView : public MiniGameDialogView {
public:
    static constexpr const char* kLayout = "minigame/selectgame.csb";

    SelectGameView() : MiniGameDialogView(kLayout, {"close", "jieshuiguo", "dadishu"}) {}
    static std::shared_ptr<SelectGameView> create() { return createView<SelectGameView>(); }

    void onRun() override;
    void onTouchEnded(const eng::Touch& touch) override;
};

}  // namespace velk
