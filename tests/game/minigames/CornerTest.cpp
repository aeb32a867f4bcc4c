// The map's mini-game corner and the chooser: the coin count follows the game state within 0.1 s,
// the button pulses, every opening of the chooser asks for an interstitial, the chooser keeps the
// map from being touched, and its buttons act on lift wherever the finger is.
#include <gtest/gtest.h>

#include "MiniGameSession.h"
#include "director/Director.h"
#include "kit/VelkButtonLayer.h"
#include "minigames/DaDiShuView.h"
#include "minigames/JieShuiGuoView.h"
#include "minigames/MiniGameView.h"
#include "minigames/SelectGameView.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

class MiniGameCorner : public MiniGameTest {};

TEST_F(MiniGameCorner, ShowsTheCoinsWithinATenthOfASecond) {
    auto num = game.node<eng::Label>("num");
    EXPECT_EQ(num->getString(), "0");
    VelkData::getInstance()->setCoinNum(57);
    EXPECT_LE(framesUntil(game, [&] { return num->getString() == "57"; }), 6);
}

TEST_F(MiniGameCorner, TheButtonPulsesBetweenAFifthLargerAndAFifthSmaller) {
    // The map is built on a fresh pulse: 0.5 s up to 1.2, 0.5 s down to 0.8, and again.
    auto button = game.node("minigame");
    ASSERT_EQ(button->getScaleX(), 1.0f);
    float largest = 0, smallest = 10;
    for (int frame = 0; frame < 120; ++frame) {
        game.frames(1);
        largest = std::max(largest, button->getScaleX());
        smallest = std::min(smallest, button->getScaleX());
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_NEAR(smallest, 0.8f, 0.01f);
}

TEST_F(MiniGameCorner, EveryOpeningOfTheChooserAsksForAnInterstitial) {
    for (int opening = 1; opening <= 2; ++opening) {
        game.tap("minigame");
        ASSERT_TRUE(overlay<SelectGameView>()) << "opening " << opening;
        EXPECT_EQ(game.takeHostCalls(), Calls{"showChartBoostJNI"}) << "opening " << opening;
        game.tap("close");
        EXPECT_FALSE(overlay<SelectGameView>());
    }
    EXPECT_TRUE(inScene(SCENE_MAP));
}

TEST_F(MiniGameCorner, TheChooserSwallowsTouchesOutsideItsButtons) {
    const eng::Vec2 spa = GameHarness::centreOf(*game.node("mask"));
    const eng::Vec2 corner = GameHarness::centreOf(*game.node("minigame"));
    game.tap("minigame");
    auto chooser = overlay<SelectGameView>();
    ASSERT_TRUE(chooser);
    for (eng::Vec2 at : {spa, corner, eng::Vec2{5, 5}}) {
        game.tapAt(at);
        game.step(0.5f);
        EXPECT_EQ(overlay<SelectGameView>(), chooser) << "a tap at " << at.x << ", " << at.y;
    }
    EXPECT_TRUE(inScene(SCENE_MAP));
    EXPECT_EQ(count<SelectGameView>(*VelkMainLayer::getInstance()), 1u) << "the corner is out of reach";
    EXPECT_TRUE(game.sounds("effect").empty());
}

TEST_F(MiniGameCorner, AButtonActsOnLiftWhereverTheFingerIs) {
    game.tap("minigame");
    game.touchDown(GameHarness::centreOf(*game.node("close")));
    game.frames(1);
    game.touchMove({300, 300});
    game.frames(1);
    EXPECT_TRUE(overlay<SelectGameView>());
    game.touchUp({300, 300});
    game.frames(1);
    EXPECT_FALSE(overlay<SelectGameView>());
}

// Each game takes the chooser's place on top of the map; the navigation buttons are hidden for
// exactly as long as the game is there.
TEST_F(MiniGameCorner, EachGameButtonOpensItsGameOverTheMap) {
    auto* buttons = VelkButtonLayer::getInstance();
    ASSERT_TRUE(buttons->isVisible());
    struct Case {
        const char* button;
        bool (*isOpen)();
    };
    const Case cases[] = {
        {"dadishu", [] { return overlay<DaDiShuView>() != nullptr; }},
        {"jieshuiguo", [] { return overlay<JieShuiGuoView>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        choose(c.button);
        EXPECT_TRUE(c.isOpen());
        EXPECT_FALSE(overlay<SelectGameView>());
        EXPECT_FALSE(buttons->isVisible());
        EXPECT_TRUE(inScene(SCENE_MAP));
        game.tap("pause");
        game.tap("back");
        EXPECT_FALSE(c.isOpen());
        EXPECT_TRUE(buttons->isVisible());
        EXPECT_TRUE(inScene(SCENE_MAP));
    }
}

}  // namespace
}  // namespace velk::test
