// The two mini-games through the real binary, from the map's corner to their results: each
// result's score is what it adds to the coins, the corner shows the coins afterwards, and the
// next launch finds them saved.
#include <algorithm>
#include <string>

#include "Playthrough.h"

namespace velk::playthrough {
namespace {

using Layer = Dump::Layer;

int number(const Dump& d, const char* path) {
    return std::stoi(d.node(path).value("text", std::string("-1")));
}

class MiniGames : public Playthrough {};

TEST_F(MiniGames, BothGamesPlayedToTheirResultsLeaveTheCoinsSavedAndShown) {
    ASSERT_NO_FATAL_FAILURE(play("minigames.txt", {.folder = "play"}));
    ASSERT_NO_FATAL_FAILURE(play("state-at-start.txt", {.folder = "next-launch"}));

    EXPECT_EQ(dump("play/map-before.json").node("num").value("text", ""), "0");
    auto chooser = dump("play/chooser.json");
    for (const char* button : {"close", "dadishu", "jieshuiguo"})
        EXPECT_TRUE(chooser.shown(button)) << button;
    EXPECT_FALSE(dump("play/whack.json").layer(Layer::Buttons).value("visible", true))
        << "no navigation buttons while a game is up";
    EXPECT_FALSE(dump("play/catch.json").layer(Layer::Buttons).value("visible", true));

    // Each result shows its score twice (the score, the coins earned); the coins grow by it.
    int coins = 0;
    for (const char* game : {"whack", "catch"}) {
        SCOPED_TRACE(game);
        auto result = dump(std::string("play/") + game + "-result.json");
        const int score = number(result, "score");
        EXPECT_EQ(number(result, "coin"), score);
        coins += score;
        EXPECT_EQ(state(std::string("play/") + game + "-result-state.json")["values"]["CoinNum"], coins);
    }
    EXPECT_GT(coins, 0) << "the blind player scored nothing: " << output("play");

    auto map = dump("play/map-after.json");
    EXPECT_TRUE(map.layer(Layer::Buttons).value("visible", false)) << "the buttons are back on the map";
    EXPECT_EQ(number(map, "num"), coins) << map.file();
    EXPECT_EQ(sceneIn("play/map-after-state.json"), "SCENE_MAP");
    EXPECT_EQ(state("next-launch/state.json")["values"]["CoinNum"], coins) << "saved";

    // One interstitial for each opening of the chooser, on top of the map's own.
    const auto calls = hostCalls("play");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showChartBoostJNI"), 3) << output("play/host.log");
}

}  // namespace
}  // namespace velk::playthrough
