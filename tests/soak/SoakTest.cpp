#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "GameHarness.h"
#include "Soak.h"
#include "director/Director.h"
#include "files/FileUtils.h"
#include "storage/SettingsText.h"

namespace velk::test {
namespace {

// Game time hammered per seed, and how many seeds: short by default, longer on request.
double soakSeconds() {
    const char* minutes = std::getenv("VELK_SOAK_MINUTES");
    return minutes && *minutes ? std::atof(minutes) * 60 : 120;
}

int soakSeeds() {
    const char* seeds = std::getenv("VELK_SOAK_SEEDS");
    return seeds && *seeds ? std::max(1, std::atoi(seeds)) : 2;
}

// What the run left for the next launch: a sound settings file whose values are all counts (whole,
// never negative) or flags, the only kinds the game saves.
void expectSavedValuesValid(const GameHarness& game) {
    const auto file = game.dataDir() / "settings.txt";
    if (!std::filesystem::exists(file)) return;  // nothing was saved
    auto text = eng::FileUtils::readBytes(file);
    ASSERT_TRUE(text) << file;
    auto saved = eng::parseSettings(*text);
    EXPECT_EQ(saved.problem, "") << file;
    for (auto& [key, value] : saved.values) {
        const bool flag = value == "true" || value == "false";
        const bool count = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        EXPECT_TRUE(flag || count) << key << "=" << value << " in " << file;
    }
}

// A stretch of every seed on the drawing screen draws every frame; drawing costs 15 to 30 ms a
// frame, so the default stretch is short (VELK_SOAK_DRAWN_SECONDS makes it longer), and starts
// once the game has left its title for the scenes.
constexpr double kDrawnFrom = 20;
double drawnSeconds() {
    const char* seconds = std::getenv("VELK_SOAK_DRAWN_SECONDS");
    return seconds && *seconds ? std::atof(seconds) : 0.5;
}

struct Screen {
    const char* name;
    eng::Size window;
    // A display, so the face snapshots and screenshots really render, and a stretch of every frame
    // drawn, so drawing is soaked too (slower).
    bool pixels = false;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name << " " << screen.window.width << "x" << screen.window.height;
}

// Portrait tablet, tall phone, landscape, and a narrow strip nobody designed for.
const Screen kScreens[] = {
    {"Tablet", {768, 1024}, true},
    {"Phone", {1080, 1920}},
    {"Landscape", {1024, 768}},
    {"Strip", {300, 1000}},
};

class HammeredScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(HammeredScreen, SurvivesRandomTouches) {
    auto window = GetParam().window;
    for (int seed = 1; seed <= soakSeeds(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameHarness game({.window = window, .pixels = GetParam().pixels, .seed = seed});
        Soak soak(game, static_cast<uint32_t>(seed), window);
        if (GetParam().pixels) soak.drawEveryFrame(kDrawnFrom, drawnSeconds());
        const size_t drawnBefore = eng::Director::instance().drawnFrames();
        soak.run(soakSeconds());
        const size_t drawn = eng::Director::instance().drawnFrames() - drawnBefore;
        soak.checkReachesTheMap();
        expectSavedValuesValid(game);
        // Every frame of the stretch was drawn: 60 a second; the context was lost in it.
        if (GetParam().pixels) {
            EXPECT_GE(drawn, static_cast<size_t>(drawnSeconds() * 60));
            EXPECT_GE(soak.contextsLost(), 1u);
        }
        std::cout << GetParam().name << " seed " << seed << " of " << soakSeeds() << ": " << soak.inputCount()
                  << " inputs, " << game.time() << " s of game time, "
                  << game.hostCallCount("showRewardVideoJNI") << " reward videos asked for, " << drawn
                  << " frames drawn, " << soak.contextsLost() << " GL contexts lost, scenes:";
        for (auto& [scene, inputs] : soak.scenesSeen()) std::cout << " " << scene << " " << inputs;
        std::cout << "; jumps:";
        for (auto& [place, jumps] : soak.placesOpened()) std::cout << " " << place << " " << jumps;
        std::cout << std::endl;
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, HammeredScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velk::test
