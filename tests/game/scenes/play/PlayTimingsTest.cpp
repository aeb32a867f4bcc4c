// The feeding panel's timings and looks, each checked at the moment it is due and a frame before:
// the 0.5 s flight and 2 s fill of a pour, the food copy at 0.8 x the small scale, the ball's three
// 0.5 s bounces 50 points high, the fish waves (a 3 s fall to -1000, the three delay patterns, 5 s
// from one wave to the next), the mop's dust at a quarter of the copy's width, and the sounds of a
// kiss. The numbers are the game's rules, written here.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "PlaySession.h"
#include "kit/VelkEffectLayer.h"
#include "nodes/ParticleSystem.h"

namespace velk::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Drags food 1 from its open picker onto the placed bowl; the pour starts at the drop.
void dropFood(PlaySession& play) {
    play.tapNode(play.tool("tool/tool1/food"));
    play.game.step(0.6f);
    play.pickUp(play.tool("food1/food1"));
    play.moveTo(GameHarness::centreOf(*play.room("wan")), 1);
}

TEST(PlayTimings, APourFliesForHalfASecondThenFillsTheBowlOverTwoSeconds) {
    PlaySession play;
    play.placeBowl();
    dropFood(play);
    auto level = play.level("maoliang");
    auto pour = eng::findChild(play.panel()->getUINode(), "miangliangdonghua");
    ASSERT_NE(pour, nullptr) << "food over the bowl makes the pour sprite";
    EXPECT_FLOAT_EQ(pour->getScale(), 0.8f);
    play.drop();  // the pour has left the hand already: this frame is its first
    // The flight ends 0.5 s after it reached the bowl: then the level fills from scale 0.
    play.game.step(0.5f - 2 * kFrame);
    EXPECT_EQ(pour->getChildByTag(1000), nullptr) << "still flying a frame before 0.5 s";
    play.game.frames(1);
    auto spout = std::dynamic_pointer_cast<eng::ParticleSystem>(pour->getChildByTag(1000));
    ASSERT_NE(spout, nullptr) << "the pour's burst comes at 0.5 s";
    EXPECT_FLOAT_EQ(spout->getScale(), 0.7f);
    EXPECT_NEAR(spout->getPositionY(), pour->getContentSize().height * 0.6f, 0.01f);
    // Then 2 s of filling, linear in scale and opacity.
    play.game.step(1.0f);
    EXPECT_NEAR(level->getScale(), 0.5f, 0.02f) << "half full half-way";
    play.game.step(1.0f - kFrame);
    EXPECT_LT(level->getScale(), 1.0f) << "not full a frame before 2 s";
    play.game.frames(1);
    EXPECT_FLOAT_EQ(level->getScale(), 1.0f) << "full at 2 s";
    EXPECT_EQ(level->getOpacity(), 255);
    EXPECT_EQ(pour->getChildByTag(1000), nullptr) << "the burst goes at the pour's end";
}

TEST(PlayTimings, TheFoodCopyIsEightTenthsOfTheSmallScale) {
    // 768 x 1024: small scale 1; 1080 x 1920: min(1080 / 680, 1920 / 1024).
    for (auto [window, small] :
         {std::pair{eng::Size{768, 1024}, 1.0f}, {eng::Size{1080, 1920}, 1080.0f / 680.0f}}) {
        PlaySession play({.window = window});
        play.placeBowl();
        play.tapNode(play.tool("tool/tool1/food"));
        play.game.step(0.6f);
        play.pickUp(play.tool("food1/food1"));
        auto copy = play.panel()->getDropingView();
        ASSERT_NE(copy, nullptr);
        EXPECT_NEAR(copy->getScaleX(), 0.8f * small, 1e-4f) << window.width;
        EXPECT_NEAR(copy->getScaleY(), 0.8f * small, 1e-4f) << window.width;
    }
}

TEST(PlayTimings, TheBallBouncesThreeTimesFiftyHighThenComesBackAtOneAndAHalfSeconds) {
    PlaySession play;
    play.turnTo(6);
    auto ball = play.room("qiu");
    const eng::Vec2 home = ball->getPosition();
    play.pickUp(play.tool("tool/tool6/xiaoqiu"));
    play.moveTo(GameHarness::centreOf(*ball));  // the ball's throw starts here
    play.drop();
    // Three jumps of 0.5 s: the ball is at its place at 0.5 s and 1.0 s, high half-way through each.
    const float start = static_cast<float>(play.game.time()) - 2 * kFrame;
    auto at = [&](float t) {
        play.game.step(t - (static_cast<float>(play.game.time()) - start));
        return ball->getPositionY() - home.y;
    };
    for (int jump = 0; jump < 3; ++jump) {
        EXPECT_NEAR(at(0.25f + 0.5f * static_cast<float>(jump)), 50.0f, 3.0f) << "top of jump " << jump + 1;
        EXPECT_EQ(ball->getOpacity(), 255) << "jump " << jump + 1;
    }
    EXPECT_EQ(ball->getOpacity(), 255);
    at(1.5f - kFrame);
    EXPECT_EQ(ball->getOpacity(), 255) << "still out a frame before 1.5 s";
    at(1.5f + kFrame);
    EXPECT_EQ(ball->getOpacity(), 1) << "put away at 1.5 s";
    EXPECT_EQ(ball->getPosition(), home);
}

// When each fish column shows, is hidden (a new wave hides every column) and is put back at y 100
// after its fall, in seconds from the tap that starts the fish game.
struct ColumnTimes {
    std::map<std::string, std::vector<double>> shown, hidden, reset;
};

ColumnTimes watchColumns(PlaySession& play, float seconds) {
    ColumnTimes times;
    std::map<std::string, bool> wasShown;
    std::map<std::string, float> lastY;
    for (const char* name : {"yu", "yu1", "yu2"}) {
        times.shown[name], times.hidden[name], times.reset[name];
        wasShown[name] = play.tool(name)->isVisible();
        lastY[name] = play.tool(name)->getPositionY();
    }
    const double start = play.game.time();
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame) {
        play.game.frames(1);
        for (const char* name : {"yu", "yu1", "yu2"}) {
            auto column = play.tool(name);
            const bool shown = column->isVisible();
            const double t = play.game.time() - start;
            if (shown && !wasShown[name]) times.shown[name].push_back(t);
            if (!shown && wasShown[name]) times.hidden[name].push_back(t);
            if (column->getPositionY() == 100 && lastY[name] < 0) times.reset[name].push_back(t);
            wasShown[name] = shown;
            lastY[name] = column->getPositionY();
        }
    }
    return times;
}

TEST(PlayTimings, FishFallForThreeSecondsAfterOneOfThreeDelayPatterns) {
    const std::array<std::array<double, 3>, 3> patterns{{{0, 2, 3}, {2, 3, 0}, {3, 2, 0}}};
    std::set<size_t> seen;
    for (long seed = 1; seed <= 12; ++seed) {
        PlaySession play({.seed = seed});
        play.turnTo(7);
        play.game.touchDown(GameHarness::centreOf(*play.tool("tool/tool7/fish")));
        play.game.frames(1);
        play.game.touchUp(GameHarness::centreOf(*play.tool("tool/tool7/fish")));
        // The first wave (the tap's frame is time 0); its last fall ends at 6 s.
        ColumnTimes times = watchColumns(play, 6.2f);
        std::array<double, 3> delays{};
        for (size_t c = 0; c < 3; ++c) {
            const char* name = std::array{"yu", "yu1", "yu2"}[c];
            ASSERT_GE(times.shown.at(name).size(), 1u) << name << " seed " << seed;
            delays[c] = times.shown.at(name)[0];
            ASSERT_GE(times.reset.at(name).size(), 1u) << name << " seed " << seed << " is put back";
            EXPECT_NEAR(times.reset.at(name)[0] - delays[c], 3.0, 1.5 * kFrame) << name << " falls for 3 s";
        }
        // Every pattern has a column that falls at once: the wave starts with it.
        const double waveStart = *std::min_element(delays.begin(), delays.end());
        for (double& d : delays) d -= waveStart;
        for (size_t p = 0; p < patterns.size(); ++p)
            if (std::abs(delays[0] - patterns[p][0]) < 0.05 && std::abs(delays[1] - patterns[p][1]) < 0.05 &&
                std::abs(delays[2] - patterns[p][2]) < 0.05)
                seen.insert(p);
        EXPECT_TRUE(std::any_of(patterns.begin(), patterns.end(),
                                [&](const auto& p) {
                                    return std::abs(delays[0] - p[0]) < 0.05 &&
                                           std::abs(delays[1] - p[1]) < 0.05 &&
                                           std::abs(delays[2] - p[2]) < 0.05;
                                }))
            << "seed " << seed << ": delays " << delays[0] << ", " << delays[1] << ", " << delays[2];
    }
    EXPECT_EQ(seen.size(), 3u) << "twelve games see every pattern";
}

TEST(PlayTimings, TheNextWaveHidesTheColumnsFiveSecondsAfterTheFirst) {
    PlaySession play;
    play.turnTo(7);
    play.game.touchDown(GameHarness::centreOf(*play.tool("tool/tool7/fish")));
    play.game.frames(1);
    play.game.touchUp(GameHarness::centreOf(*play.tool("tool/tool7/fish")));
    const ColumnTimes times = watchColumns(play, 5.5f);
    // The first wave starts when its column without delay shows (two frames after the wave hid them).
    double waveStart = 1e9;
    for (const auto& [name, shows] : times.shown)
        if (!shows.empty()) waveStart = std::min(waveStart, shows.front());
    ASSERT_LT(waveStart, 0.1);
    int hiddenAtFive = 0;
    for (const auto& [name, hides] : times.hidden)
        for (double t : hides) {
            EXPECT_GT(t - waveStart, 5.0 - 3.5 * kFrame) << name << " hidden before the second wave";
            hiddenAtFive += std::abs(t - waveStart - 5.0) < 3.5 * kFrame;
        }
    EXPECT_GE(hiddenAtFive, 1) << "the second wave hides the columns still out at 5 s";
}

TEST(PlayTimings, AFishColumnFallsToMinusAThousandInThreeSeconds) {
    PlaySession play;
    play.turnTo(7);
    play.tapNode(play.tool("tool/tool7/fish"));
    // Find the column that shows first and follow it: a frame before 3 s it is nearly down.
    eng::NodePtr column;
    for (int i = 0; i < 60 * 4 && !column; ++i) {
        for (const char* name : {"yu", "yu1", "yu2"})
            if (play.tool(name)->isVisible()) column = play.tool(name);
        if (!column) play.game.frames(1);
    }
    ASSERT_NE(column, nullptr);
    const float top = column->getPositionY();
    play.game.step(1.5f);
    EXPECT_NEAR(column->getPositionY(), top + (-1000 - top) * 0.5f, 20) << "half way at 1.5 s";
    play.game.step(1.5f - 2 * kFrame);
    EXPECT_LT(column->getPositionY(), -950);
    EXPECT_TRUE(column->isVisible());
}

TEST(PlayTimings, TheMopRaisesDustAtAQuarterOfItsWidthBehindIt) {
    PlaySession play;
    play.turnTo(2);
    play.pickUp(play.tool("tool/tool2/tuoba"));
    auto copy = play.panel()->getDropingView();
    ASSERT_NE(copy, nullptr);
    std::shared_ptr<eng::ParticleSystem> dust;
    for (auto& child : copy->getChildren())
        if (auto p = std::dynamic_pointer_cast<eng::ParticleSystem>(child)) dust = p;
    ASSERT_NE(dust, nullptr) << "the mop's copy carries its dust";
    EXPECT_EQ(dust->getLocalZOrder(), -1);
    EXPECT_NEAR(dust->getPositionX(), copy->getContentSize().width * 0.25f, 0.01f);
    EXPECT_NEAR(dust->getPositionY(), 0.0f, 0.01f);
}

TEST(PlayTimings, AKissPlaysTheKissSound) {
    PlaySession play;
    play.turnTo(5);
    play.game.clearSounds();
    play.pickUp(play.tool("tool/tool5/mouth"));
    play.moveTo(GameHarness::centreOf(*play.room("maolian")));
    auto effects = play.game.sounds("effect");
    EXPECT_NE(std::find(effects.begin(), effects.end(), "qinwen.mp3"), effects.end())
        << ::testing::PrintToString(effects);
    play.drop();
}

}  // namespace
}  // namespace velk::test
