#include "state/CurrentScene.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace velk {
namespace {

struct Named {
    CURRENTSCENE scene;
    std::string_view name;
};

constexpr std::array kNames{
    Named{SCENE_NONE, "SCENE_NONE"},     Named{SCENE_LOGO, "SCENE_LOGO"},   Named{SCENE_HOME, "SCENE_HOME"},
    Named{SCENE_MAP, "SCENE_MAP"},       Named{SCENE_MASK, "SCENE_MASK"},   Named{SCENE_PLAY, "SCENE_PLAY"},
    Named{SCENE_MAKEUP, "SCENE_MAKEUP"}, Named{SCENE_DRESS, "SCENE_DRESS"}, Named{SCENE_SHOW, "SCENE_SHOW"},
};

}  // namespace

std::string_view sceneName(CURRENTSCENE scene) {
    for (auto& n : kNames)
        if (n.scene == scene) return n.name;
    return {};
}

std::optional<CURRENTSCENE> sceneFromName(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (!upper.starts_with("SCENE_")) upper = "SCENE_" + upper;
    for (auto& n : kNames)
        if (n.name == upper) return n.scene;
    return std::nullopt;
}

}  // namespace velk
