#include "app/GameEntry.h"

#include "core/Director.h"
#include "core/Scene.h"

namespace velk {

void startGame() { eng::Director::instance().runWithScene(eng::Scene::create()); }

nlohmann::json describeState() { return nlohmann::json::object(); }

void onRewardVideoSuccess() {}

void onRewardVideoClose() {}

}  // namespace velk
