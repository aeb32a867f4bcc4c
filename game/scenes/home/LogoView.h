// The first scene of a run: the studio logo, covering the window, for half a second; then the
// title screen is asked for (the switch's loading view covers the logo 0.2 s later).
#pragma once

#include "kit/VelkBaseView.h"

namespace velk {

class LogoView : public VelkBaseView {
public:
    static constexpr float kShowSeconds = 0.5f;
    // The one file the first scene of a run shows: a pack without it cannot start the game.
    static constexpr const char* kPicture = "logo.png";

    static std::shared_ptr<LogoView> create();

    void onRun() override;
};

}  // namespace velk
