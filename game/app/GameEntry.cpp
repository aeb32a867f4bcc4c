#include "app/GameEntry.h"

#include <nlohmann/json.hpp>

#include "app/VelkMain.h"
#include "director/Director.h"
#include "files/FileUtils.h"
#include "kit/VelkScreenManager.h"
#include "scenes/home/LogoView.h"
#include "services/host/VelkSDKManager.h"
#include "state/RunInstance.h"
#include "state/VelkData.h"

namespace velk {

void startGame() {
    stopGame();
    eng::Director::instance().setAnimationInterval(1.0f / 60.0f);
    VelkMain().onRun();
    VelkScreenManager::getInstance()->changeScene(SCENE_LOGO);
}

std::string whyGameCannotStart() {
    auto& files = eng::FileUtils::instance();
    const auto& root = files.getAssetRoot();
    if (!files.isReadableRoot())
        return "the asset root '" + root.string() + "' is not a folder or archive that can be read";
    for (const char* path : VelkMain::kSearchPaths) files.addSearchPath(path);
    if (!files.exists(LogoView::kPicture))
        return "the asset pack in '" + root.string() + "' lacks " + LogoView::kPicture +
               ", the first scene's picture";
    return {};
}

void stopGame() {
    auto& director = eng::Director::instance();
    // The scene is let go before the instances, because a getInstance() call after the drop would
    // make an object that belongs to the next run.
    if (director.getRunningScene()) director.runWithScene(nullptr);
    RunInstances::endRun();
}

nlohmann::json describeState() {
    auto scene = VelkScreenManager::getInstance()->getCurrentScene();
    auto name = sceneName(scene);
    // A value without a name, such as 7, is reported as its number.
    return {{"scene", name.empty() ? nlohmann::json(static_cast<int>(scene)) : nlohmann::json(name)},
            {"values", VelkData::getInstance()->describe()}};
}

std::string_view currentSceneName() {
    return sceneName(VelkScreenManager::getInstance()->getCurrentScene());
}

bool changeScene(std::string_view name) {
    auto scene = sceneFromName(name);
    // SCENE_NONE is in the name table, so "none" parses and has to be refused here.
    if (!scene || *scene == SCENE_NONE) return false;
    VelkScreenManager::getInstance()->changeScene(*scene);
    return true;
}

void onRewardVideoSuccess() {
    VelkSDKManager::onRewardVideoSuccess();
}

void onRewardVideoClose() {
    VelkSDKManager::onRewardVideoClose();
}

}  // namespace velk
