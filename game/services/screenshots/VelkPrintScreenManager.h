// Pictures of the current scene for the host to keep or mail. printScreen() draws the
// background, main and effects layers — never the navigation buttons — into one window-sized
// render texture made on the first capture and kept for the run. A save or e-mail request asks
// the host ("getSDPictures") where the picture goes, has the engine write it there as a PNG
// (read after the next frame, written on another thread), and 0.2 s later, the file written,
// tells the host to save ("savePrintScreen") or
// mail ("sendEmailPrintScreen") what it finds at that path. Each picture is written once: later
// requests for the same capture reuse the file. Which layers make the picture is handed in by the
// game's start-up (setLayers).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "nodes/RenderTexture.h"

namespace velk {

class VelkPrintScreenManager {
public:
    static constexpr int kActionSave = 1;
    static constexpr int kActionEmail = 3;
    // Time for the file to reach the disk before the host looks for it.
    static constexpr float kHostDelay = 0.2f;

    static VelkPrintScreenManager* getInstance();

    // The layers a capture draws, bottom first; none: the capture is left as it was.
    void setLayers(std::function<std::vector<eng::Node*>()> layers) { layers_ = std::move(layers); }

    // The capture, freshly drawn; null when the window size allows no render texture.
    eng::RenderTexturePtr printScreen();
    void savePrintScreen();
    void sendEmailPrintScreen();
    // Writes the file if this capture has none yet, then calls the host after kHostDelay.
    void beginSavePrintScreen();
    // Calls the host method of the pending action.
    void savePrintScreening();

    const eng::RenderTexturePtr& getCapture() const { return capture_; }
    bool getIsSaved() const { return *saved_; }
    int getPendingAction() const { return pendingAction_; }

private:
    // Queues the write of the capture to the path the host gives; false when nothing was queued.
    bool queueFile();
    static void callHost(int action);

    std::function<std::vector<eng::Node*>()> layers_;
    eng::RenderTexturePtr capture_;
    // One flag per capture, so that a write failing after the next capture leaves the new one alone.
    std::shared_ptr<bool> saved_ = std::make_shared<bool>(false);
    int pendingAction_ = 0;
};

}  // namespace velk
