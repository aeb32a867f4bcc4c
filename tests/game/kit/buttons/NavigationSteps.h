// Helpers of the title, map and button tests: stand-ins for the activity scenes (their real
// views are tested on their own), and stepping frame by frame until something happens, so a test
// can say exactly on which frame it did.
#pragma once

#include <cmath>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkScreenManager.h"
#include "nodes/ParticleSystem.h"

namespace velk::test {

// While this lives, each activity builds a plain node named "activity:SCENE_MASK" and so on.
class ActivityStandIns {
public:
    ActivityStandIns() {
        for (auto scene : {SCENE_MASK, SCENE_PLAY, SCENE_MAKEUP, SCENE_DRESS, SCENE_SHOW}) {
            std::string name = "activity:" + std::string(sceneName(scene));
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

// Frames until `done` holds (0 when it already does); fails the test after `limit` frames.
inline int framesUntil(GameHarness& game, const std::function<bool()>& done, int limit = 600) {
    for (int n = 0; n <= limit; ++n) {
        if (done()) return n;
        game.frames(1);
    }
    ADD_FAILURE() << "nothing happened within " << limit << " frames";
    return limit;
}

inline bool inScene(CURRENTSCENE scene) {
    return VelkScreenManager::getInstance()->getCurrentScene() == scene;
}

// Switches as the game's own buttons do and steps until the new view is built (1.0 s).
inline void enter(GameHarness& game, CURRENTSCENE scene) {
    VelkScreenManager::getInstance()->changeScene(scene);
    game.step(1.0f);
}

// The particle bursts in the effects layer now, as "file@x,y" (window pixels, whole numbers).
inline std::vector<std::string> bursts() {
    std::vector<std::string> out;
    for (auto& child : VelkEffectLayer::getInstance()->getChildren())
        if (auto p = std::dynamic_pointer_cast<eng::ParticleSystem>(child))
            out.push_back(p->getFileName() + "@" + std::to_string(std::lround(p->getPositionX())) + "," +
                          std::to_string(std::lround(p->getPositionY())));
    return out;
}

inline std::string burstAt(const std::string& file, eng::Vec2 at) {
    return file + "@" + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
}

}  // namespace velk::test
