// The first scene of a run: the studio logo, covering the window, for half a second; then the
// title screen is asked for (the switch's loading view covers the logo 0.2 s later).
#pragma once

#include "views/VelkBaseView.h"

namespace velk {

class LogoView : public VelkBaseView {
public:
    static constexpr float kShowSeconds = 0.5f;

    static std::shared_ptr<LogoView> create();

    void onRun() override;
};

}  // namespace velk
