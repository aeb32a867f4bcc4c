// The logo and the title screen: how long the logo stays, the title's entrance, when each title
// button can first be pressed, and that the start button starts exactly one switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "director/Director.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "kit/buttons/NavigationSteps.h"
#include "nodes/Sprite.h"
#include "scenes/home/HomeView.h"
#include "scenes/home/LogoView.h"

namespace velk::test {
namespace {

std::shared_ptr<HomeView> homeView() {
    return std::dynamic_pointer_cast<HomeView>(VelkMainLayer::getInstance()->getUINode());
}

// Boots and steps until the title screen is built; `game` is then at the title's time 0.
void bootToTitle(GameHarness& game) {
    framesUntil(game, [] { return homeView() != nullptr; });
    game.takeHostCalls();
    game.clearSounds();
}

size_t clicks(const GameHarness& game) {
    auto effects = game.sounds("effect");
    return static_cast<size_t>(std::count(effects.begin(), effects.end(), "click_btn.mp3"));
}

TEST(LogoView, CoversTheWindowForHalfASecondThenAsksForTheTitle) {
    GameHarness game({.window = {1080, 1920}});
    auto logo = std::dynamic_pointer_cast<LogoView>(VelkMainLayer::getInstance()->getUINode());
    ASSERT_NE(logo, nullptr);
    auto picture = std::dynamic_pointer_cast<eng::Sprite>(logo->getChildren().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPictureName(), "logo.png");
    EXPECT_EQ(picture->getPosition(), eng::Vec2(540, 960));
    EXPECT_FLOAT_EQ(picture->getScale(), VelkScreenManager::getScreenBigScale());
    EXPECT_EQ(framesUntil(game, [] { return inScene(SCENE_HOME); }), 30);
    EXPECT_EQ(framesUntil(game, [] { return homeView() != nullptr; }), 60) << "built by the switch at 1.0 s";
}

TEST(HomeView, TheTitleDropsInAndTheStartButtonPulsesAroundItsOwnScale) {
    GameHarness game;
    bootToTitle(game);
    auto title = game.node("title");
    auto start = game.node("start");
    const eng::Vec2 raised = title->getPosition();
    game.step(0.9f);
    EXPECT_VEC2_NEAR(title->getPosition(), raised - eng::Vec2(0, 300), 1e-3);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(title->getScaleY(), 1.0f);

    EXPECT_EQ(start->getScale(), 0.0f);
    game.step(1.1f);
    EXPECT_EQ(start->getScale(), 0.0f) << "still hidden at 2.0 s";
    game.step(0.5f);
    EXPECT_GT(start->getScale(), 1.0f) << "swollen half a beat later";
    game.step(0.5f);
    EXPECT_NEAR(start->getScale(), 1.0f, 1e-3) << "a beat ends on the layout's own scale";
}

// The start and common buttons have scale 0 for 2 s: a tap on the very point they shrank to
// must miss. More games works from the first frame.
TEST(HomeView, EachButtonCanBePressedFromItsOwnMoment) {
    struct Case {
        const char* button;
        float after;
        Calls host;
        bool toTheMap;
    };
    const Case cases[] = {
        {"start", 1.9f, {}, false},
        {"common", 1.9f, {}, false},
        {"moregame", 0.0f, {"hasParentalGate", "onMore"}, false},
        {"common", 2.6f, {"hasParentalGate", "onCommon"}, false},
        {"start", 2.6f, {"hideAdmobJNI"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.after) + " s");
        GameHarness game;
        bootToTitle(game);
        game.step(c.after);
        game.tap(c.button);
        if (game.find("ParentalGateView")) game.tap("ParentalGateView/root/answer");
        game.step(0.3f);
        EXPECT_EQ(game.takeHostCalls(), c.host);
        EXPECT_EQ(inScene(SCENE_MAP), c.toTheMap);
    }
}

TEST(HomeView, StartBouncesThenSwitchesOnceHoweverOftenItIsTapped) {
    GameHarness game;
    bootToTitle(game);
    game.step(2.6f);
    auto start = game.node("start");
    const eng::Vec2 centre = GameHarness::centreOf(*start);
    game.tap("start");
    EXPECT_EQ(bursts(), std::vector<std::string>{burstAt("xiaoxing.plist", centre)})
        << "a silent burst on the start button";
    game.tapAt(centre);
    game.tap("moregame");
    EXPECT_EQ(framesUntil(game, [] { return inScene(SCENE_MAP); }), 8)
        << "0.2 s of bounce, 4 frames of it gone";
    game.step(1.5f);
    EXPECT_EQ(game.hostCallCount("hideAdmobJNI"), 1u) << "one switch";
    EXPECT_EQ(game.hostCallCount("onMore"), 0u) << "once started, the title takes no touch";
    EXPECT_EQ(clicks(game), 1u);
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"click_btn.mp3"}) << "the burst is silent";
}

TEST(HomeView, CommonOpensTheHostPageWhereverTheFingerLifts) {
    GameHarness game;
    bootToTitle(game);
    game.step(2.6f);
    game.touchDown(GameHarness::centreOf(*game.node("common")));
    game.frames(1);
    game.touchUp({1, 1});
    game.frames(1);
    game.tap("ParentalGateView/root/answer");
    EXPECT_EQ(game.takeHostCalls(), (Calls{"hasParentalGate", "onCommon"}));
    for (const char* button : {"common", "moregame"}) {
        game.tap(button);
        game.tap("ParentalGateView/root/answer");
    }
    EXPECT_EQ(game.takeHostCalls(), (Calls{"hasParentalGate", "onCommon", "hasParentalGate", "onMore"}))
        << "both can be pressed again and again";
}

// A touch the system takes away presses nothing, and leaves the title listening: a cancelled
// press of start must not be the "game is starting" that refuses every later touch.
TEST(HomeView, ACancelledPressDoesNothingAndTheNextTapWorks) {
    GameHarness game;
    bootToTitle(game);
    game.step(2.6f);
    for (const char* button : {"common", "start"}) {
        SCOPED_TRACE(button);
        const eng::Vec2 at = GameHarness::centreOf(*game.node(button));
        game.touchDown(at);
        game.frames(1);
        eng::Director::instance().touchCancelled(0, at);
        game.step(0.3f);
        EXPECT_EQ(game.takeHostCalls(), Calls{});
        EXPECT_FALSE(inScene(SCENE_MAP));
    }
    game.tap("moregame");
    game.tap("ParentalGateView/root/answer");
    EXPECT_EQ(game.takeHostCalls(), (Calls{"hasParentalGate", "onMore"}));
    game.tap("start");
    game.step(0.3f);
    EXPECT_TRUE(inScene(SCENE_MAP));
}

}  // namespace
}  // namespace velk::test
