#include "core/Scene.h"

#include "core/Director.h"

namespace eng {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() { setContentSize(Director::instance().getWindowSize()); }

}  // namespace eng
