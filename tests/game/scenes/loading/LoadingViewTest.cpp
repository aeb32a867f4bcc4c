// The loading view: its picture, the sounds it preloads, and the touches it lets through.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "TestView.h"
#include "app/GameEntry.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "nodes/Sprite.h"
#include "scenes/loading/LoadingView.h"

namespace velk::test {
namespace {

TEST(LoadingView, CoversTheWindowAndPreloadsTheCommonSounds) {
    PlainSceneViews plain;
    GameHarness game({.window = {1080, 1920}});
    changeScene("SCENE_HOME");
    auto loading =
        std::dynamic_pointer_cast<LoadingView>(VelkEffectLayer::getInstance()->getChildren().back());
    ASSERT_NE(loading, nullptr);
    auto picture = std::dynamic_pointer_cast<eng::Sprite>(loading->getChildren().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPictureName(), "loading.png");
    EXPECT_EQ(picture->getPosition(), eng::Vec2(540, 960));
    EXPECT_FLOAT_EQ(picture->getScale(), VelkScreenManager::getScreenBigScale());

    game.frames(5);
    EXPECT_TRUE(game.sounds("preload").empty());
    game.frames(1);
    EXPECT_EQ(game.sounds("preload"),
              (std::vector<std::string>{"click_btn.mp3", "lingling.mp3", "shizhong.mp3", "xiangji.mp3",
                                        "pengzhuang.mp3", "xingxing.mp3"}));
}

TEST(LoadingView, TakesNoTouches) {
    PlainSceneViews plain;
    GameHarness game;
    TestView::Options o;
    o.takesTouches = true;
    auto below = TestView::create(o);
    VelkMainLayer::getInstance()->addChild(below);
    changeScene("SCENE_HOME");
    game.tapAt({50, 50});
    EXPECT_EQ(below->heard, (std::vector<std::string>{"began", "ended"}));
}

}  // namespace
}  // namespace velk::test
