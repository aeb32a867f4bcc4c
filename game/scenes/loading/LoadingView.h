// The full-screen picture that covers every scene switch but the first. It lives 1.1 s in the
// effects layer (the switch removes it) and, while it is up, preloads the common sound effects.
// It takes no touches, so the buttons stay usable under it.
#pragma once

#include "kit/VelkBaseView.h"

namespace velk {

class LoadingView : public VelkBaseView {
public:
    static std::shared_ptr<LoadingView> create();

    void onRun() override;
    void onPreloadMusic();
};

}  // namespace velk
