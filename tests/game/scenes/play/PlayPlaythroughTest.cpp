// The feeding room played as a child plays it, at a tablet's and a phone's size: in from the
// map once the spa is done, a free bowl placed, food poured and eaten, water poured and drunk,
// the crumbs swept and the stain wiped, a kiss, the ball, and the fish game with a fish eaten.
// No asset or node may be missing on the way. With VELK_FEEDING_SHOTS set to a folder, the run
// also writes a picture of each step there.
#include <cstdlib>
#include <filesystem>

#include "PlaySession.h"
#include "kit/VelkScreenManager.h"

namespace velk::test {
namespace {

class PlayPlaythroughTest : public ::testing::TestWithParam<eng::Size> {};

const char* shotsFolder() {
    const char* folder = std::getenv("VELK_FEEDING_SHOTS");
    return folder && *folder ? folder : nullptr;
}

TEST_P(PlayPlaythroughTest, EveryToolOnceWithNothingMissing) {
    const char* folder = shotsFolder();
    PlaySession play(PlaySession::FromMap{}, {.window = GetParam(), .pixels = folder != nullptr});
    ASSERT_EQ(VelkScreenManager::getInstance()->getCurrentScene(), SCENE_PLAY);
    auto shoot = [&](const std::string& name) {
        if (!folder) return;
        std::filesystem::create_directories(folder);
        auto file = std::filesystem::path(folder) /
                    (std::to_string(static_cast<int>(GetParam().width)) + "-" + name + ".png");
        EXPECT_TRUE(play.game.screenshot().savePng(file)) << file;
    };
    shoot("room");

    play.placeBowl("wan2");
    play.pourFood("food1");
    shoot("food");
    play.carryBowlToMouth();
    ASSERT_EQ(play.scene()->getMouth()->getName(), "chi");
    play.game.step(1.0f);
    shoot("eating");
    play.drop();
    play.game.step(4.0f);
    EXPECT_EQ(play.level("maoliang")->getScale(), 0.0f);
    EXPECT_EQ(play.room("canzha_0")->getOpacity(), 255);
    shoot("eaten");

    play.swipeTo(2);
    auto crumbs = play.room("canzha_0");
    play.pickUp(play.tool("tool/tool2/tuoba"));
    for (int rub = 0; rub < 3; ++rub) {
        play.moveTo(GameHarness::centreOf(*crumbs) + play.lowerEdgeOffset());
        play.game.step(0.6f);
    }
    play.drop();
    play.game.step(0.6f);  // the panel slides back
    EXPECT_EQ(crumbs->getOpacity(), 1);

    play.swipeTo(3);
    play.pourWater();
    play.carryBowlToMouth();
    ASSERT_EQ(play.scene()->getMouth()->getName(), "he");
    play.game.step(1.0f);
    shoot("drinking");
    play.drop();
    play.game.step(4.0f);
    EXPECT_EQ(play.room("shuizi")->getOpacity(), 255);

    play.swipeTo(4);
    auto stain = play.room("shuizi");
    play.pickUp(play.tool("tool/tool4/mabu"));
    for (int rub = 0; rub < 3; ++rub) {
        play.moveTo(GameHarness::centreOf(*stain) + play.lowerEdgeOffset());
        play.game.step(0.6f);
    }
    play.drop();
    play.game.step(0.6f);
    EXPECT_EQ(stain->getOpacity(), 1);
    shoot("clean");

    play.swipeTo(5);
    play.pickUp(play.tool("tool/tool5/mouth"));
    play.moveTo(GameHarness::centreOf(*play.room("maolian")));
    play.drop();
    play.game.step(1.2f);
    shoot("kiss");
    play.game.step(2.0f);

    play.swipeTo(6);
    play.pickUp(play.tool("tool/tool6/xiaoqiu"));
    play.moveTo(GameHarness::centreOf(*play.room("qiu")));
    play.drop();
    play.game.step(0.3f);
    shoot("ball");
    play.game.step(1.5f);
    EXPECT_TRUE(play.tool("tool/tool6/xiaoqiu")->isVisible());

    play.swipeTo(7);
    play.tapNode(play.tool("tool/tool7/fish"));
    bool eaten = false;
    for (int i = 0; i < 60 * 6 && !eaten; ++i) {
        play.game.frames(1);
        for (const char* name : {"yu", "yu1", "yu2"}) {
            auto column = play.tool(name);
            if (!column->isVisible() || column->getPositionY() > -300) continue;
            auto fish = eng::child(column, "xiaoyu");
            shoot("fish");
            play.tapNode(fish);
            eaten = !fish->isVisible();
            break;
        }
    }
    EXPECT_TRUE(eaten);
    EXPECT_EQ(play.game.problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayPlaythroughTest,
                         ::testing::Values(eng::Size{768, 1024}, eng::Size{1080, 1920}));

}  // namespace
}  // namespace velk::test
