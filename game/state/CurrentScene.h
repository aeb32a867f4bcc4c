// The game's scenes. A scene of the game is one view in the main root layer, not an engine
// scene; these values name them. 7 is unused and has no name.
#pragma once

#include <optional>
#include <string_view>

namespace velk {

enum CURRENTSCENE {
    SCENE_NONE = 0,
    SCENE_LOGO = 1,
    SCENE_HOME = 2,
    SCENE_MAP = 3,
    SCENE_MASK = 4,
    SCENE_PLAY = 5,
    SCENE_MAKEUP = 6,
    SCENE_DRESS = 8,
    SCENE_SHOW = 9,
};

// "SCENE_HOME" for SCENE_HOME; "" for a value without a name.
std::string_view sceneName(CURRENTSCENE scene);
// The scene named "SCENE_HOME" (or "HOME", any case), if there is one.
std::optional<CURRENTSCENE> sceneFromName(std::string_view name);

}  // namespace velk
