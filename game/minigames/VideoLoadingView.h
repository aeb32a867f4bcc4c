// The spinner shown while a reward video plays: a grey backdrop and a turning picture. It takes
// every touch (its own swallowing listener at fixed priority -3, ahead of every view and of the
// effects overlay) so nothing can be touched until the host reports the video closed; the locks
// remove it then. It has no time-out of its own.
#pragma once

#include "kit/VelkBaseView.h"

namespace velk {

class VideoLoadingView : public VelkBaseView {
public:
    static constexpr int kTouchPriority = -3;
    static constexpr const char* kSpinnerPicture = "ministore/video_loading.png";

    static std::shared_ptr<VideoLoadingView> create() { return createView<VideoLoadingView>(); }

    void onRun() override;
    bool onTouchBegan(const eng::Touch&) override { return true; }
};

}  // namespace velk
