// The overlay of the save button: a dimmed backdrop, a photo frame showing a fresh picture of
// the scene beneath ("printscreen/printscreen.csb": the picture goes in "png" and is stretched
// to fill "core"), and three buttons — "close", "email" (mail it through the host) and "photo"
// (save it to the device's photos, with a tick that pops up and fades as it is kept). It takes every touch
// while it is open, so nothing below reacts. The banner is hidden while it shows and comes back on close only
// if it was shown before; a scene switch empties the effects layer and so closes it without that.
#pragma once

#include <memory>

#include "kit/VelkBaseView.h"

namespace velk {

class PrintScreenView : public VelkBaseView {
public:
    static constexpr const char* kLayout = "printscreen/printscreen.csb";
    static constexpr const char* kBackdrop = "printscreen/printscreen_alpha_bg.png";
    static constexpr const char* kSound = "xiangji.mp3";
    // What a press of "photo" shows and plays at once: a tick over the picture for 1.2 s.
    static constexpr const char* kSavedName = "saved";
    static constexpr const char* kSavedPicture = "common/duihao.png";
    static constexpr const char* kSavedSound = "lingling.mp3";
    static constexpr float kSavedSeconds = 1.2f;

    static std::shared_ptr<PrintScreenView> create() { return createView<PrintScreenView>(); }

    void onRun() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

    bool getBannerWasVisible() const { return bannerWasVisible_; }

private:
    void fitPicture(eng::Node& picture);
    void keepButtonShapes();
    void showSaved();

    bool bannerWasVisible_ = false;
};

}  // namespace velk
