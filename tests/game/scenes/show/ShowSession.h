// Helpers of the show's tests: the game entered at the show with chosen values in the game state.
#pragma once

#include <functional>

#include "GameHarness.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "scenes/show/ShowView.h"
#include "state/VelkData.h"

namespace velk::test {

class ShowSession {
public:
    explicit ShowSession(HarnessOptions options = {}, std::function<void(VelkData&)> choose = {})
        : game(options) {
        if (choose) choose(*VelkData::getInstance());
        VelkScreenManager::getInstance()->changeScene(SCENE_SHOW);
        game.clearSounds();
        // Built at 1.0 s; its actions start on the frame after.
        game.step(1.0f);
        game.frames(1);
        game.takeHostCalls();
    }

    std::shared_ptr<ShowView> view() const {
        return std::dynamic_pointer_cast<ShowView>(VelkMainLayer::getInstance()->getUINode());
    }

    GameHarness game;
};

}  // namespace velk::test
