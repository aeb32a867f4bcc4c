// Whack-a-mole's pause dialog: "back" to the map, "goon" to play on.
#pragma once

#include "minigames/MiniGamePauseView.h"

namespace velk {

class DaDiShuPauseView : public MiniGamePauseView {
public:
    static constexpr const char* kLayout = "minigame/dishu/pause.csb";

    DaDiShuPauseView() : MiniGamePauseView(kLayout) {}
    static std::shared_ptr<DaDiShuPauseView> create() { return createView<DaDiShuPauseView>(); }
};

}  // namespace velk
