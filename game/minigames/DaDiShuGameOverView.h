// Whack-a-mole's result dialog: the moles hit, the coins they earned, "back" to the map and
// "again" for a new game.
#pragma once

#include "minigames/MiniGameResultView.h"

namespace velk {

class DaDiShuGameOverView : public MiniGameResultView {
public:
    static constexpr const char* kLayout = "minigame/dishu/gameover.csb";

    DaDiShuGameOverView();
    static std::shared_ptr<DaDiShuGameOverView> create() { return createView<DaDiShuGameOverView>(); }
};

}  // namespace velk
