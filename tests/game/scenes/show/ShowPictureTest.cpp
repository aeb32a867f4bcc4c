// A picture of the show, as a child takes it: the save button of the fold-out opens the overlay,
// whose photo and e-mail buttons hand the host one file of the game's size holding the stage,
// the dressed cat, the balloons and the stars, and none of the navigation buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ShowSession.h"
#include "kit/PrintScreenView.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/buttons/NavigationSteps.h"
#include "nodes/Sprite.h"
#include "render/Image.h"
#include "state/RandomDraw.h"

namespace velk::test {
namespace {

eng::Color4B pixelOf(const eng::Image& image, eng::Vec2 at) {
    return image.pixel(static_cast<int>(at.x), image.height() - 1 - static_cast<int>(at.y));
}

int distance(eng::Color4B a, eng::Color4B b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(ShowPicture, PhotoAndEmailHandTheHostOnePictureOfTheShowWithoutTheButtons) {
    for (eng::Size window : {eng::Size{768, 1024}, eng::Size{1080, 1920}}) {
        SCOPED_TRACE(window.width);
        // Slow balloons (2.9 s), and star bursts in the bottom-left corner, away from the points
        // looked at.
        RandomSource::set([] { return 19L; });
        ShowSession show({.window = window, .pixels = true}, [](VelkData& data) { data.setLianYiQun(0); });
        auto& game = show.game;
        game.step(0.5f);

        // Balloons held still, so the picture and the screenshots see them in one place.
        std::vector<eng::NodePtr> balloons;
        for (const auto& child : show.view()->getChildren())
            if (auto s = std::dynamic_pointer_cast<eng::Sprite>(child);
                s && s->getPictureName().starts_with("common/qiu"))
                balloons.push_back(child);
        ASSERT_EQ(balloons.size(), 8u);
        for (auto& b : balloons) b->pause();
        const eng::Vec2 balloon = GameHarness::centreOf(*balloons[1]);
        const eng::Vec2 settings = GameHarness::centreOf(*game.node("settings/mainbtn_set_on"));

        const eng::Image live = game.screenshot();
        auto* buttons = VelkButtonLayer::getInstance();
        buttons->setVisible(false);
        const eng::Image withoutButtons = game.screenshot();
        for (auto& b : balloons) b->setVisible(false);
        const eng::Image bareStage = game.screenshot();
        for (auto& b : balloons) b->setVisible(true);
        buttons->setVisible(true);
        ASSERT_GT(distance(pixelOf(live, settings), pixelOf(withoutButtons, settings)), 60)
            << "a button is there";
        ASSERT_GT(distance(pixelOf(withoutButtons, balloon), pixelOf(bareStage, balloon)), 60)
            << "a balloon is there";

        game.tap("settings/mainbtn_set_on");
        game.step(0.3f);  // the settings column folds out in 0.3 s
        game.tap("settings/mainbtn_save");
        game.takeHostCalls();
        game.tap("PrintScreenView/root/photo");
        game.step(0.3f);
        game.tap("PrintScreenView/root/email");
        game.tap("ParentalGateView/root/answer");
        game.step(0.3f);
        EXPECT_EQ(game.takeHostCalls(),
                  (Calls{"getSDPictures", "savePrintScreen", "hasParentalGate", "sendEmailPrintScreen"}));

        const auto path = game.host().lastPicture();
        auto picture = eng::Image::loadPng(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->width(), static_cast<int>(window.width));
        EXPECT_EQ(picture->height(), static_cast<int>(window.height));
        EXPECT_LE(distance(pixelOf(*picture, balloon), pixelOf(withoutButtons, balloon)), 6) << "the balloon";
        EXPECT_LE(distance(pixelOf(*picture, settings), pixelOf(withoutButtons, settings)), 6) << "no button";
        const eng::Vec2 face = GameHarness::centreOf(*game.node("cat/face"));
        EXPECT_LE(distance(pixelOf(*picture, face), pixelOf(withoutButtons, face)), 6) << "the cat's face";
        RandomSource::reset();
    }
}

// With VELK_SHOW_SHOTS set to a folder, the show of a dressed cat at both sizes is written there.
TEST(ShowPicture, ShotsOfADressedCatWhenAsked) {
    const char* folder = std::getenv("VELK_SHOW_SHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "VELK_SHOW_SHOTS names no folder";
    for (eng::Size window : {eng::Size{768, 1024}, eng::Size{1080, 1920}}) {
        ShowSession show({.window = window, .pixels = true}, [](VelkData& data) {
            data.setCatType(2);
            data.setXieZi(2);
            data.setErHuan(3);
            data.setXiangLian(4);
            data.setTouFa(5);
            data.setLianYiQun(4);
            data.setShouChi(6);
        });
        show.game.step(0.9f);
        const auto file = std::filesystem::path(folder) /
                          ("show-" + std::to_string(static_cast<int>(window.width)) + ".png");
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(show.game.screenshot().savePng(file)) << file;
    }
}

}  // namespace
}  // namespace velk::test
