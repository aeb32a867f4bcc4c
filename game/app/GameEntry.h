// The game library's entry points for its hosts (the desktop runner, the JNI glue, the tests).
// A host prepares the engine first — window size, renderer if it draws, asset root, settings
// folder, audio, the eng::Host that answers host calls — then calls startGame(), and from then on
// steps the Director, feeds it touches and keys, and delivers the host's two reward-video
// callbacks, all on the one game thread.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace velk {

// The application's start-up: 60 frames a second, search paths, saved values, locks, the root
// scene with its four root layers, then the logo scene. A run already going is ended first, so
// a second start in the same process (an Android activity re-created) is a fresh launch.
void startGame();
// Why the game cannot start from the asset root set now (empty: it can): the root is not a
// folder or archive that can be read, or the first scene's files are not in it.
std::string whyGameCannotStart();
// Ends the run: the root scene goes and every per-run instance (game state, managers, root
// layers) is dropped. Nothing is saved here.
void stopGame();
// {"scene": "<CURRENTSCENE name>", "values": {every game-state value by accessor name}}.
nlohmann::json describeState();
// The current scene's name ("SCENE_MAP"), cheap enough to ask every frame; "" before the first.
std::string_view currentSceneName();
// Switches to the scene named "SCENE_MAP" (or "map"), as the game's own buttons would; false
// for a name that is no scene. For hosts that open the game at a given place, and for tests.
bool changeScene(std::string_view sceneName);
// The host reports a reward video ready / a shown reward video closed.
void onRewardVideoSuccess();
void onRewardVideoClose();

}  // namespace velk
