/*
 * A new scene takes the installed stage's window size; without one it keeps its default.
 */
#include "core/Scene.h"

#include "core/Stage.h"

namespace eng {

std::shared_ptr<Scene> Scene::create() {
    return std::make_shared<Scene>();
}

Scene::Scene() {
    if (Stage* stage = Stage::current()) setContentSize(stage->windowSize());
}

}  // namespace eng
