// Where the soak's jumps take the game: every scene, and every overlay that opens over a scene.
// The list is data: a scene or an overlay that lands later joins the soak by one line in
// SoakPlaces.cpp. A place that the game cannot reach yet (a scene without a view) is skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velk::test {

struct SoakPlace {
    std::string name;
    // Whether the game can go there now.
    std::function<bool()> available;
    std::function<void()> open;
};

const std::vector<SoakPlace>& soakPlaces();

}  // namespace velk::test
