#include "services/screenshots/VelkPrintScreenManager.h"

#include <string>

#include "actions/Actions.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "host/Host.h"
#include "state/RunInstance.h"

namespace velk {

VelkPrintScreenManager* VelkPrintScreenManager::getInstance() {
    return RunInstance<VelkPrintScreenManager>::get(
        [] { return std::make_shared<VelkPrintScreenManager>(); });
}

eng::RenderTexturePtr VelkPrintScreenManager::printScreen() {
    saved_ = std::make_shared<bool>(false);
    if (!capture_) {
        const eng::Size window = eng::Director::instance().getWindowSize();
        capture_ =
            eng::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
        if (!capture_) return nullptr;
        capture_->setName("PrintScreen");
    }
    // The overlay that showed the previous picture may still hold it; drawing the capture into
    // itself would corrupt it.
    capture_->removeFromParent(false);
    // Not cleared first: the background layer covers the window. Without a renderer begin() has
    // said why, and the capture stays as it was.
    capture_->begin();
    if (!capture_->isDrawing()) return capture_;
    if (layers_)
        for (eng::Node* layer : layers_()) capture_->visit(*layer);
    capture_->end();
    return capture_;
}

void VelkPrintScreenManager::savePrintScreen() {
    pendingAction_ = kActionSave;
    beginSavePrintScreen();
}

void VelkPrintScreenManager::sendEmailPrintScreen() {
    pendingAction_ = kActionEmail;
    beginSavePrintScreen();
}

void VelkPrintScreenManager::beginSavePrintScreen() {
    if (!*saved_) *saved_ = queueFile();
    auto* scene = eng::Director::instance().getRunningScene();
    if (!scene) return;
    // The action is fixed now: a second button pressed within the delay must not change what
    // the first one asked the host for.
    const int action = pendingAction_;
    scene->runAction(eng::act::sequence(eng::act::delay(kHostDelay), eng::act::call([action] {
                                            // The picture is written on another thread, well within the
                                            // delay; the host must find the whole file.
                                            eng::Director::instance().finishBackgroundWork();
                                            callHost(action);
                                        })));
}

void VelkPrintScreenManager::savePrintScreening() {
    callHost(pendingAction_);
}

bool VelkPrintScreenManager::queueFile() {
    if (!capture_) {
        eng::reportProblem(eng::ProblemKind::Other, "screenshot: there is no picture to save");
        return false;
    }
    const std::string path = eng::Host::invokeString("getSDPictures");
    if (path.empty()) {
        eng::reportProblem(
            eng::ProblemKind::Other,
            "screenshot: the host gave no path for the picture (getSDPictures); nothing is written");
        return false;
    }
    std::weak_ptr<bool> saved = saved_;
    capture_->saveToFile(path, [saved, path](bool ok) {
        if (ok) return;
        eng::reportProblem(eng::ProblemKind::Other,
                           "screenshot: the picture could not be written to " + path);
        // The next request for this picture asks the host again instead of reusing a missing file.
        if (auto flag = saved.lock()) *flag = false;
    });
    return true;
}

void VelkPrintScreenManager::callHost(int action) {
    if (action == kActionSave) eng::Host::invoke("savePrintScreen");
    if (action == kActionEmail) eng::Host::invoke("sendEmailPrintScreen");
}

}  // namespace velk
