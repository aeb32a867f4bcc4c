// The game harness's example, as docs/game.md quotes it: that page shows this test's body word
// for word (the documentation check compares them), so the example there always builds and passes.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "app/GameEntry.h"

namespace velk::test {

TEST(Switching, BuildsTheMapAtOneSecond) {
    GameHarness game;      // 768 x 1024; or GameHarness game({.window = {1080, 1920}, .pixels = true})
    game.takeHostCalls();  // the logo's hideAdmobJNI
    velk::changeScene("SCENE_MAP");
    game.step(1.0f);  // whole frames of 1/60 s: the map is built at 1.0 s
    EXPECT_EQ(game.takeHostCalls(), (Calls{"hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI"}));
    game.clearSounds();
    game.tap("mask");  // a name path: any node "mask" (the spa's place), the topmost match
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"click_btn.mp3"});
    EXPECT_EQ(game.state()["values"]["CoinNum"], 0);
}

}  // namespace velk::test
