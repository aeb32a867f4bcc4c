// The game library's entry points for its hosts (the desktop runner, the JNI glue, the tests):
// start the game on the running director, describe its state, and deliver the host's two
// reward-video callbacks.
#pragma once

#include <nlohmann/json.hpp>

namespace velk {

// The application's start-up: search paths, saved values, locks, the root scene, the logo.
void startGame();
// The current scene (by its CURRENTSCENE name) and every game-state value by accessor name.
nlohmann::json describeState();
// The host reports a reward video ready / a shown reward video closed.
void onRewardVideoSuccess();
void onRewardVideoClose();

}  // namespace velk
