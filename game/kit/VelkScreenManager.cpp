#include "kit/VelkScreenManager.h"

#include <array>
#include <map>

#include "actions/Actions.h"
#include "director/Director.h"
#include "kit/SaveFaceView.h"
#include "kit/VelkBgLayer.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "services/host/VelkSDKManager.h"
#include "services/layouts/ScreenFit.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RunInstance.h"
#include "state/VelkData.h"

namespace velk {
namespace {

enum class Interstitial { None, ChartBoost, Admob };

// What entering each scene asks of the host and the effects layer, besides building its view.
struct SceneEntry {
    CURRENTSCENE scene;
    bool banner;
    Interstitial interstitial;
    bool stars;
    // The title screen starts the music on its first visit of a run and shows the interstitial
    // only on later visits.
    bool musicOnFirstVisit;
};

constexpr std::array kSceneEntries{
    SceneEntry{SCENE_LOGO, false, Interstitial::None, false, false},
    SceneEntry{SCENE_HOME, true, Interstitial::ChartBoost, true, true},
    SceneEntry{SCENE_MAP, true, Interstitial::ChartBoost, false, false},
    SceneEntry{SCENE_MASK, true, Interstitial::Admob, false, false},
    SceneEntry{SCENE_PLAY, true, Interstitial::Admob, false, false},
    SceneEntry{SCENE_MAKEUP, true, Interstitial::ChartBoost, false, false},
    SceneEntry{SCENE_DRESS, true, Interstitial::Admob, true, false},
    SceneEntry{SCENE_SHOW, true, Interstitial::None, true, false},
};

const SceneEntry* entryFor(CURRENTSCENE scene) {
    for (auto& e : kSceneEntries)
        if (e.scene == scene) return &e;
    return nullptr;
}

void showInterstitial(Interstitial kind) {
    if (kind == Interstitial::ChartBoost) VelkSDKManager::showCBInterstial();
    if (kind == Interstitial::Admob) VelkSDKManager::showAmobInterstial();
}

// Factories outlive runs: views register once, when the library is loaded.
std::map<CURRENTSCENE, VelkScreenManager::ViewFactory>& factories() {
    static std::map<CURRENTSCENE, VelkScreenManager::ViewFactory> table;
    return table;
}

VelkScreenManager::ViewFactory& loadingFactory() {
    static VelkScreenManager::ViewFactory factory;
    return factory;
}

}  // namespace

VelkScreenManager* VelkScreenManager::getInstance() {
    return RunInstance<VelkScreenManager>::get([] { return std::make_shared<VelkScreenManager>(); });
}

bool VelkScreenManager::setViewFactory(CURRENTSCENE scene, ViewFactory factory) {
    factories()[scene] = std::move(factory);
    return true;
}

bool VelkScreenManager::setLoadingViewFactory(ViewFactory factory) {
    loadingFactory() = std::move(factory);
    return true;
}

VelkScreenManager::ViewFactory VelkScreenManager::getViewFactory(CURRENTSCENE scene) {
    auto it = factories().find(scene);
    return it == factories().end() ? nullptr : it->second;
}

void VelkScreenManager::changeScene(CURRENTSCENE scene) {
    // Before anything else: the made-up face must be taken while the makeup view is still there.
    saveFaceWhenLeavingMakeup();
    current_ = scene;
    VelkSDKManager::hideBanner();
    auto* effects = VelkEffectLayer::getInstance();
    effects->setIsScreenStar(false);
    effects->removeAllChildren();
    if (scene == SCENE_LOGO) {
        loadingCallBack();
        return;
    }
    // The cover carries the switch's steps; without a loading view, a bare node carries them.
    const auto& makeLoading = loadingFactory();
    auto loading = makeLoading ? makeLoading() : eng::Node::create();
    effects->addChild(loading);
    namespace act = eng::act;
    // The loops of the scene left stop at once, and again once it is gone, for any its last
    // moments started.
    auto* sound = VelkSoundManager::getInstance();
    sound->onStopLoopEffects();
    auto removeOldScene = [sound] {
        VelkMainLayer::getInstance()->removeAllChildren();
        VelkBgLayer::getInstance()->removeAllChildren();
        sound->onStopLoopEffects();
    };
    auto purge = [] { eng::Director::instance().purgeCachedData(); };
    auto buildNewScene = [] { VelkScreenManager::getInstance()->loadingCallBack(); };
    // Old view gone at 0.2 s, resources purged at 0.5 s, new view at 1.0 s, cover gone at 1.1 s.
    loading->runAction(act::sequence(act::delay(0.2f), act::call(removeOldScene), act::delay(0.3f),
                                     act::call(purge), act::delay(0.5f), act::call(buildNewScene),
                                     act::delay(0.1f), act::removeSelf()));
}

void VelkScreenManager::saveFaceWhenLeavingMakeup() {
    if (current_ != SCENE_MAKEUP) return;
    auto view = VelkMainLayer::getInstance()->getUINode();
    if (!view || view != makeupView_.lock() || !view->isRunning()) return;
    if (auto face = std::dynamic_pointer_cast<SaveFaceView>(view)) face->onSaveFace();
}

void VelkScreenManager::loadingCallBack() {
    VelkButtonLayer::getInstance()->changeScene();
    const SceneEntry* entry = entryFor(current_);
    if (!entry) return;
    if (entry->banner) VelkSDKManager::showBanner();
    auto* data = VelkData::getInstance();
    if (entry->musicOnFirstVisit && !data->getFirstHome())
        VelkSoundManager::getInstance()->onPlayBgSound("sound/bg.mp3");
    else
        showInterstitial(entry->interstitial);
    if (entry->musicOnFirstVisit) data->setFirstHome(true);
    if (entry->stars) VelkEffectLayer::getInstance()->setIsScreenStar(true);
    auto factory = getViewFactory(current_);
    if (!factory) return;
    auto view = factory();
    if (current_ == SCENE_MAKEUP) makeupView_ = view;
    VelkMainLayer::getInstance()->addUINode(view);
}

float VelkScreenManager::getScreenFullScaleX() {
    return fit::fullScaleX();
}

float VelkScreenManager::getScreenFullScaleY() {
    return fit::fullScaleY();
}

float VelkScreenManager::getScreenBigScale() {
    return fit::bigScale();
}

float VelkScreenManager::getScreenSmallScale() {
    return fit::smallScale();
}

float VelkScreenManager::getScreenNodeScaleX(const eng::Node* node) {
    return fit::nodeScaleX(node);
}

float VelkScreenManager::getScreenNodeScaleY(const eng::Node* node) {
    return fit::nodeScaleY(node);
}

bool VelkScreenManager::getScreenNodeVisible(const eng::Node* node) {
    return fit::ancestorsVisible(node);
}

}  // namespace velk
