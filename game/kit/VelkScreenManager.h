// Scene switching and screen fitting. The current scene lives here and changeScene() is the only
// way to change it: a switch clears the effects layer and covers the screen with the loading
// view, removes the old view and background after 0.2 s, purges unused engine resources at
// 0.5 s, builds the new view at 1.0 s (with its banner, interstitial, music and stars) and takes
// the loading view away at 1.1 s. The logo, the first scene, is built at once.
//
// Views register a factory per scene (setViewFactory, usually from a static initialiser in the
// view's source file); a scene without one is left empty under the buttons. The loading view
// registers the same way (setLoadingViewFactory), so scene switching names no scene's view.
//
// The scale getters are the game's named entry to screen fitting (app/ScreenFit.h): they fit
// layouts drawn for the 680 x 1024 portrait design size to the window and are recomputed from the
// window size on every call. Views use ScreenFit directly.
#pragma once

#include <functional>
#include <memory>

#include "state/CurrentScene.h"

namespace eng {
class Node;
}

namespace velk {

class VelkScreenManager {
public:
    using ViewFactory = std::function<std::shared_ptr<eng::Node>()>;

    static VelkScreenManager* getInstance();

    void changeScene(CURRENTSCENE scene);
    // Builds the view of the current scene (called by changeScene, at once or at 1.0 s).
    void loadingCallBack();
    CURRENTSCENE getCurrentScene() const { return current_; }

    // The view made for `scene` from now on; returns true so a source file can register with
    // `const bool registered = VelkScreenManager::setViewFactory(...)`.
    static bool setViewFactory(CURRENTSCENE scene, ViewFactory factory);
    static ViewFactory getViewFactory(CURRENTSCENE scene);
    // The view that covers the screen during a switch, registered the same way; none: nothing covers it.
    static bool setLoadingViewFactory(ViewFactory factory);

    static float getScreenFullScaleX();
    static float getScreenFullScaleY();
    // The larger ratio: the design rectangle covers the window.
    static float getScreenBigScale();
    // The smaller ratio: the whole design rectangle fits in the window.
    static float getScreenSmallScale();
    static float getScreenBigScale680_1024() { return getScreenBigScale(); }
    static float getScreenSmallScale680_1024() { return getScreenSmallScale(); }
    static float getScreenFullScaleX680_1024() { return getScreenFullScaleX(); }
    static float getScreenFullScaleY680_1024() { return getScreenFullScaleY(); }
    // Product of the scales of `node` and all its ancestors: its total scale on screen.
    static float getScreenNodeScaleX(const eng::Node* node);
    static float getScreenNodeScaleY(const eng::Node* node);
    // False when any ancestor is hidden; the node's own flag is not looked at.
    static bool getScreenNodeVisible(const eng::Node* node);

private:
    void saveFaceWhenLeavingMakeup();

    CURRENTSCENE current_ = SCENE_NONE;
    // The view built for the makeup scene: the only one whose face is taken when that scene is
    // left. Until it is built, the view on stage is still the one the switch to makeup left.
    std::weak_ptr<eng::Node> makeupView_;
};

}  // namespace velk
