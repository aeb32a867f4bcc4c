// The tap-or-drag protocol of a tool panel: what a touch picks, when a vertical pull becomes a
// drag, how far a finger may wander and still tap, and the background that only swipes.
#include "FixturePanel.h"

#include "kit/VelkButtonLayer.h"

namespace velk::test {
namespace {

using Events = std::vector<std::string>;

TEST_F(ToolPanelTest, TapPicksTheTopMostToolAndNeverADecoration) {
    boot();
    struct Case {
        const char* what;
        eng::Vec2 point;  // design points
        const char* tapped;
    };
    const Case cases[] = {
        {"a tool alone", {60, 120}, "shuazi"},
        {"the later of two overlapping tools", {260, 60}, "mao"},
        {"the tool under a noclick decoration", {400, 90}, "gaizi"},
        {"a shadow's uncovered corner", {135, 35}, nullptr},
        {"a plate", {520, 90}, nullptr},
        {"next before the tool under it", {220, 130}, "next"},
        {"Up_Button before duihao", {480, 460}, "Up_Button"},
        {"duihao alone", {530, 460}, "duihao"},
        {"a fish group in child order, past its bone", {250, 600}, "fish"},
        {"the second fish alone", {310, 600}, "fish2"},
        {"the background", {650, 160}, nullptr},
    };
    for (const auto& c : cases) {
        panel->events.clear();
        game->tapAt(at(c.point.x, c.point.y));
        EXPECT_EQ(panel->events, c.tapped ? Events{std::string("tap:") + c.tapped} : Events{}) << c.what;
    }
}

TEST_F(ToolPanelTest, OnlyAVerticalPullOfSixtySmallScalePointsStartsADrag) {
    struct Case {
        eng::Size window;
        eng::Vec2 move;
        bool drags;
    };
    // The small scale is 1 at 680 x 1024 and 1080 / 680 at 1080 x 1920, where 60 of its points
    // are 95.3 pixels.
    const Case cases[] = {
        {{680, 1024}, {0, 60}, true},   {{680, 1024}, {0, 59}, false},   {{680, 1024}, {0, -60}, true},
        {{680, 1024}, {200, 0}, false}, {{1080, 1920}, {0, 96}, true},   {{1080, 1920}, {0, 95}, false},
        {{1080, 1920}, {0, -96}, true}, {{1080, 1920}, {30, 60}, false},
    };
    for (const auto& c : cases) {
        boot({}, c.window);
        auto from = centre("tool/tool1/shuazi");
        game->touchDown(from);
        game->frames(1);
        game->touchMove(from + c.move);
        game->frames(1);
        std::string what = testing::PrintToString(c.move) + " at " + testing::PrintToString(c.window);
        EXPECT_EQ(panel->events, c.drags ? Events{"dragBegan:shuazi"} : Events{}) << what;
        EXPECT_EQ(copy() != nullptr, c.drags) << what;
        game->touchUp(from + c.move);
        game->frames(1);
    }
}

TEST_F(ToolPanelTest, ALiftWithinFiftyPointsOnEachAxisIsATap) {
    boot({}, {1080, 1920});  // the bound is in plain pixels, whatever the scale
    struct Case {
        eng::Vec2 move;
        bool taps;
    };
    const Case cases[] = {{{50, 0}, true},  {{0, 50}, true},  {{-50, -50}, true},
                          {{51, 0}, false}, {{0, 51}, false}, {{-51, 20}, false}};
    for (const auto& c : cases) {
        panel->events.clear();
        auto from = centre("tool/tool1/shuazi");
        game->touchDown(from);
        game->frames(1);
        game->touchMove(from + c.move);
        game->frames(1);
        game->touchUp(from + c.move);
        game->frames(1);
        EXPECT_EQ(panel->events, c.taps ? Events{"tap:shuazi"} : Events{}) << testing::PrintToString(c.move);
        game->step(kSnap);
    }
}

TEST_F(ToolPanelTest, TheBackgroundNeverDragsNorTaps) {
    boot();
    auto from = at(650, 160);
    game->touchDown(from);
    game->frames(1);
    EXPECT_EQ(panel->getClickNode(), tool("bg")) << "the background claims the touch for swiping";
    game->touchMove(from + eng::Vec2{0, 200});
    game->frames(1);
    game->touchUp(from + eng::Vec2{0, 200});
    game->frames(1);
    game->tapAt(from);
    EXPECT_EQ(panel->events, Events{});
    EXPECT_EQ(copy(), nullptr);
}

TEST_F(ToolPanelTest, ADeclinedPullKeepsTheToolPressed) {
    boot({.acceptDrags = false});
    auto from = centre("tool/tool1/shuazi");
    game->touchDown(from);
    game->frames(1);
    game->touchMove(from + eng::Vec2{0, 70});
    game->frames(1);
    EXPECT_EQ(panel->events, Events{"dragBegan:shuazi"});
    EXPECT_EQ(panel->getClickNode(), tool("tool/tool1/shuazi"));
    game->touchMove(from + eng::Vec2{0, 10});
    game->frames(1);
    game->touchUp(from + eng::Vec2{0, 10});
    game->frames(1);
    EXPECT_EQ(panel->events, (Events{"dragBegan:shuazi", "tap:shuazi"}))
        << "back within 50 points it still taps";
    EXPECT_EQ(panel->moves, 0);
}

TEST_F(ToolPanelTest, TouchingThePanelFoldsTheSettingsColumnIn) {
    boot();
    auto* buttons = VelkButtonLayer::getInstance();
    game->clearSounds();
    game->tapAt(centre("tool/tool1/pen"));
    EXPECT_EQ(game->sounds("effect"), std::vector<std::string>{}) << "a folded column is left alone";

    buttons->onSetOn();
    game->step(0.3f);  // the settings column folds out in 0.3 s
    ASSERT_TRUE(buttons->getIsSetOpen());
    game->tapAt(at(650, 160));
    EXPECT_FALSE(buttons->getIsSetOpen());
}

}  // namespace
}  // namespace velk::test
