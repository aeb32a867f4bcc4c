#include "app/VelkMain.h"

#include "app/VelkBgLayer.h"
#include "app/VelkLocalManager.h"
#include "app/VelkMainLayer.h"
#include "core/Scene.h"
#include "director/Director.h"
#include "files/FileUtils.h"
#include "minigames/VelkLockManager.h"
#include "views/VelkButtonLayer.h"
#include "views/VelkEffectLayer.h"

namespace velk {

void VelkMain::onRun() {
    auto& files = eng::FileUtils::instance();
    for (const char* path : kSearchPaths) files.addSearchPath(path);
    VelkLocalManager::getInstance()->onReadLocal();
    VelkLockManager::getInstance()->onInitLock();

    auto scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    scene->addChild(VelkBgLayer::getInstance()->self());
    scene->addChild(VelkMainLayer::getInstance()->self());
    scene->addChild(VelkButtonLayer::getInstance()->self());
    scene->addChild(VelkEffectLayer::getInstance()->self());
}

}  // namespace velk
