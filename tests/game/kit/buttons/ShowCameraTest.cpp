// The show ends with something plain to press: a big camera, 1.3 times a navigation button,
// pulses at the top right where next stands in the other activities, and takes the picture as
// the fold-out's save button does. No other scene shows it.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "app/GameEntry.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkScreenManager.h"

namespace velk::test {
namespace {

TEST(ShowCamera, TheShowOffersABigCameraAtTheTopRightThatTakesThePicture) {
    GameHarness game({.window = {1080, 1920}});
    for (const char* scene : {"SCENE_MAP", "SCENE_PLAY", "SCENE_MAKEUP"}) {
        velk::changeScene(scene);
        game.step(1.2f);
        EXPECT_FALSE(game.node("ways/mainbtn_show_save")->isVisible()) << scene;
    }
    velk::changeScene("SCENE_SHOW");
    game.step(1.2f);
    auto camera = game.node("ways/mainbtn_show_save");
    ASSERT_TRUE(camera->isVisible());
    auto next = VelkButtonLayer::getInstance()->getNextButton();
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(camera->getPositionY(), next->getPositionY()) << "on the row of next";
    EXPECT_GT(camera->getPositionX(), 1080 * 0.8f) << "at the right";
    const float s = VelkScreenManager::getScreenSmallScale();
    EXPECT_GT(camera->getScaleX(), 1.3f * s * 0.85f) << "pulsing about 1.3 times a button";
    EXPECT_LE(camera->getScaleX(), 1.3f * s + 1e-3f);

    game.tap("ways/mainbtn_show_save");
    EXPECT_NE(game.find("PrintScreenView"), nullptr);
}

}  // namespace
}  // namespace velk::test
