/*
 * Holds one scene in a function-local static, so only the first call to stage() sets up the
 * director.
 */
#include "FuzzStage.h"

#include "core/Diagnostics.h"
#include "core/Scene.h"
#include "director/Director.h"
#include "render/TextureCache.h"

namespace fuzz {

eng::Node& stage() {
    static eng::ScenePtr scene = [] {
        auto& director = eng::Director::instance();
        director.setWindowSize({768, 1024});
        auto s = eng::Scene::create();
        director.runWithScene(s);
        director.step(1.0f / 60.0f);
        return s;
    }();
    return *scene;
}

void stepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) eng::Director::instance().step(seconds);
}

void startInput() {
    // Set-up comes first, so reports made while the scene starts are cleared too.
    stage();
    eng::clearProblems();
    eng::TextureCache::instance().purgeUnused();
}

}  // namespace fuzz
