// While it lives, entering `scene` builds the view `factory` makes (a test's own view for a
// scene whose real view does not exist yet, or one standing in for it); the factory that was
// there before comes back afterwards.
#pragma once

#include <list>
#include <string>

#include "core/Node.h"
#include "kit/VelkScreenManager.h"

namespace velk::test {

class ScopedSceneView {
public:
    ScopedSceneView(CURRENTSCENE scene, VelkScreenManager::ViewFactory factory)
        : scene_(scene), previous_(VelkScreenManager::getViewFactory(scene)) {
        VelkScreenManager::setViewFactory(scene, std::move(factory));
    }
    ~ScopedSceneView() { VelkScreenManager::setViewFactory(scene_, previous_); }
    ScopedSceneView(const ScopedSceneView&) = delete;
    ScopedSceneView& operator=(const ScopedSceneView&) = delete;

private:
    CURRENTSCENE scene_;
    VelkScreenManager::ViewFactory previous_;
};

// Every scene builds a plain named node ("view:SCENE_MAP") while this lives: tests of the
// switching machinery stay apart from what the real views do.
class PlainSceneViews {
public:
    PlainSceneViews() {
        for (auto scene : {SCENE_LOGO, SCENE_HOME, SCENE_MAP, SCENE_MASK, SCENE_PLAY, SCENE_MAKEUP,
                           SCENE_DRESS, SCENE_SHOW}) {
            std::string name = "view:" + std::string(sceneName(scene));
            views_.emplace_back(scene, [name] {
                auto view = eng::Node::create();
                view->setName(name);
                return view;
            });
        }
    }

private:
    std::list<ScopedSceneView> views_;
};

}  // namespace velk::test
