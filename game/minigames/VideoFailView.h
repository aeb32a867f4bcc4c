// The dialog shown when a locked thing is tapped and no reward video is ready: a grey backdrop
// and the "ministore/videofail.csb" message, closed by its "ok" button. Like every modal dialog it
// has its own swallowing listener at fixed priority -3, so the screen behind it cannot be touched.
#pragma once

#include "kit/VelkBaseView.h"

namespace velk {

class VideoFailView : public VelkBaseView {
public:
    static constexpr int kTouchPriority = -3;
    static constexpr const char* kLayout = "ministore/videofail.csb";

    static std::shared_ptr<VideoFailView> create() { return createView<VideoFailView>(); }

    void onRun() override;
    // Every touch is taken; one that began on "ok" closes the dialog when it ends.
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
};

}  // namespace velk
