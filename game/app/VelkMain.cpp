#include "app/VelkMain.h"

#include "app/ServiceScreens.h"
#include "core/Scene.h"
#include "director/Director.h"
#include "files/FileUtils.h"
#include "kit/VelkBgLayer.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "services/locks/VelkLockManager.h"
#include "state/VelkLocalManager.h"

namespace velk {

void VelkMain::onRun() {
    auto& files = eng::FileUtils::instance();
    for (const char* path : kSearchPaths) files.addSearchPath(path);
    VelkLocalManager::getInstance()->onReadLocal();
    VelkLockManager::getInstance()->onInitLock();
    connectServices();

    auto scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    scene->addChild(VelkBgLayer::getInstance()->self());
    scene->addChild(VelkMainLayer::getInstance()->self());
    scene->addChild(VelkButtonLayer::getInstance()->self());
    scene->addChild(VelkEffectLayer::getInstance()->self());
}

}  // namespace velk
