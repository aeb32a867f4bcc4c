// The engine's platform layer: what it takes from the system it runs on, one small interface per
// service, each platform's backends side by side in a folder of their own, desktop/ (SDL) and
// phone/ (what the host app hands over). A program links one platform's library (engine_desktop
// or engine_phone), which defines the services; the engine's core never names SDL.
//
// This service: the folder the user's data (the saved settings) lives in when the caller names
// none. The desktop's is SDL's preference folder for the game; a phone has none (its host app
// always names one).
#pragma once

#include <filesystem>
#include <string>

namespace eng::platform {

struct DataFolder {
    std::filesystem::path path;  // empty when there is none
    std::string whyNone;         // then, why not
};

DataFolder defaultDataFolder();

}  // namespace eng::platform
