#include "SoakPlaces.h"

#include "app/GameEntry.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "minigames/DaDiShuView.h"
#include "minigames/JieShuiGuoView.h"
#include "minigames/SelectGameView.h"
#include "services/locks/VelkLockManager.h"
#include "state/CurrentScene.h"

namespace velk::test {
namespace {

SoakPlace scene(CURRENTSCENE value) {
    return {std::string(sceneName(value)),
            [value] { return VelkScreenManager::getViewFactory(value) != nullptr; },
            [value] { changeScene(sceneName(value)); }};
}

// Overlays open on the effects layer of whatever scene is running.
SoakPlace overlay(std::string name, std::function<void()> open) {
    return {std::move(name), [] { return VelkEffectLayer::getInstance() != nullptr; }, std::move(open)};
}

// Views the map opens in the main layer, over itself: the coin games' chooser and the games.
template <class View>
SoakPlace onMap(std::string name) {
    return {std::move(name),
            [] {
                return VelkMainLayer::getInstance() &&
                       VelkScreenManager::getInstance()->getCurrentScene() == SCENE_MAP;
            },
            [] { VelkMainLayer::getInstance()->addChild(View::create()); }};
}

}  // namespace

const std::vector<SoakPlace>& soakPlaces() {
    static const std::vector<SoakPlace> places = {
        scene(SCENE_LOGO),
        scene(SCENE_HOME),
        scene(SCENE_MAP),
        scene(SCENE_MASK),
        scene(SCENE_PLAY),
        scene(SCENE_MAKEUP),
        scene(SCENE_DRESS),
        scene(SCENE_SHOW),
        overlay("picture overlay", [] { VelkEffectLayer::getInstance()->addPrintScreen(); }),
        // The offer a locked thing makes: the video's spinner, or the "no video" dialog.
        overlay("reward-video offer", [] { VelkLockManager::getInstance()->onClickNodeLock(nullptr); }),
        onMap<SelectGameView>("coin-game chooser"),
        onMap<JieShuiGuoView>("fruit catch"),
        onMap<DaDiShuView>("whack-a-mole"),
    };
    return places;
}

}  // namespace velk::test
