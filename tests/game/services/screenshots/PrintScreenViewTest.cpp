// The save button's overlay: how it opens (shutter sound, banner away), how the picture and the
// buttons sit in the stretched frame at any window size, that it takes every touch, how close
// brings the banner back, and that a scene switch takes it away.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/VelkScreenManager.h"
#include "services/host/VelkSDKManager.h"
#include "services/screenshots/PrintScreenSession.h"
#include "services/screenshots/VelkPrintScreenManager.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

TEST(PrintScreenView, OpensFromTheSaveButtonWithTheShutterAndNoBanner) {
    PrintScreenSession session;
    auto& game = session.game;
    ASSERT_TRUE(VelkData::getInstance()->getBannerVisible()) << "the activity showed its banner";
    game.tap("settings/mainbtn_set_on");
    game.step(0.3f);  // the settings column folds out in 0.3 s
    game.takeHostCalls();
    game.clearSounds();

    game.tap("settings/mainbtn_save");
    ASSERT_TRUE(session.overlay());
    EXPECT_EQ(game.sounds("effect"),
              (std::vector<std::string>{"click_btn.mp3", "click_btn.mp3", "xiangji.mp3"}))
        << "the fold-in's click, the button's click, then the shutter";
    EXPECT_EQ(game.takeHostCalls(), Calls{"hideAdmobJNI"});
    EXPECT_FALSE(VelkData::getInstance()->getBannerVisible());
    EXPECT_FALSE(VelkButtonLayer::getInstance()->getIsSetOpen());
    EXPECT_TRUE(session.overlay()->getBannerWasVisible());
}

TEST(PrintScreenView, CloseBringsTheBannerBackOnlyIfItWasShown) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "banner shown" : "banner hidden");
        PrintScreenSession session;
        auto& game = session.game;
        if (!shown) VelkSDKManager::hideBanner();
        session.open();
        game.takeHostCalls();

        session.press("close");
        EXPECT_FALSE(session.overlay());
        EXPECT_EQ(game.takeHostCalls(), shown ? Calls{"showAdmobJNI"} : Calls{});
        EXPECT_EQ(VelkData::getInstance()->getBannerVisible(), shown);
    }
}

// The frame is stretched to the window; the picture must cover its window exactly (so the whole
// screen shows, undistorted, since the window has the design's shape) and the buttons stay round.
TEST(PrintScreenView, ThePictureFillsTheFrameAndTheButtonsStayRoundAtAnyWindowSize) {
    for (eng::Size window : {eng::Size{768, 1024}, eng::Size{1080, 1920}, eng::Size{1024, 768}}) {
        SCOPED_TRACE(testing::PrintToString(window));
        PrintScreenSession session(window);
        session.open();
        auto ui = session.overlay()->getUINode();
        EXPECT_FLOAT_EQ(ui->getScaleX(), VelkScreenManager::getScreenFullScaleX());
        EXPECT_FLOAT_EQ(ui->getScaleY(), VelkScreenManager::getScreenFullScaleY());

        auto core = session.part("core");
        auto picture = VelkPrintScreenManager::getInstance()->getCapture();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getParent(), session.part("png").get());
        EXPECT_FLOAT_EQ(picture->getScaleX(),
                        core->getContentSize().width * core->getScaleX() / window.width);
        EXPECT_FLOAT_EQ(picture->getScaleY(),
                        core->getContentSize().height * core->getScaleY() / window.height);
        const eng::Rect shown = picture->getSprite()->getWorldBoundingBox(),
                        frame = core->getWorldBoundingBox();
        EXPECT_VEC2_NEAR(shown.origin, frame.origin, 0.5);
        EXPECT_VEC2_NEAR(eng::Vec2(shown.size.width, shown.size.height),
                         eng::Vec2(frame.size.width, frame.size.height), 0.5);
        EXPECT_NEAR(shown.size.width / shown.size.height, window.width / window.height, 1e-3);

        for (const char* name : {"close", "email", "photo"}) {
            SCOPED_TRACE(name);
            auto button = session.part(name);
            EXPECT_FLOAT_EQ(VelkScreenManager::getScreenNodeScaleX(button.get()),
                            VelkScreenManager::getScreenNodeScaleY(button.get()));
            EXPECT_FLOAT_EQ(VelkScreenManager::getScreenNodeScaleX(button.get()),
                            std::min(ui->getScaleX(), ui->getScaleY()));
        }
        auto backdrop = session.overlay()->getChildByName("backdrop");
        EXPECT_FLOAT_EQ(backdrop->getScale(), VelkScreenManager::getScreenBigScale());
        EXPECT_VEC2_NEAR(backdrop->getWorldBoundingBox().center(),
                         eng::Vec2(window.width / 2, window.height / 2), 0.5);
    }
}

// Saving shows at once that the picture is kept: a tick pops up over the picture with a chime,
// grows in 0.3 s and is gone 1.2 s after the press; e-mail shows none.
TEST(PrintScreenView, APhotoSavedShowsATickOverThePictureForOneAndAFifthSeconds) {
    PrintScreenSession session;
    auto& game = session.game;
    session.open();
    game.clearSounds();
    session.press("photo");
    auto tick = session.overlay()->getChildByName("saved");
    ASSERT_TRUE(tick);
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"lingling.mp3"});
    EXPECT_VEC2_NEAR(tick->getPosition(), GameHarness::centreOf(*session.part("core")), 1.0);
    game.step(0.3f);
    EXPECT_NEAR(tick->getScale(), 2 * VelkScreenManager::getScreenSmallScale(), 1e-3);
    game.step(0.8f);
    EXPECT_TRUE(session.overlay()->getChildByName("saved")) << "still there at 1.1 s";
    game.step(0.15f);
    EXPECT_FALSE(session.overlay()->getChildByName("saved")) << "gone at 1.25 s";

    session.press("email");
    EXPECT_FALSE(session.overlay()->getChildByName("saved"));
}

TEST(PrintScreenView, TakesEveryTouchSoNothingBelowReacts) {
    PrintScreenSession session;
    auto& game = session.game;
    const eng::Vec2 settings = GameHarness::centreOf(*game.node("settings/mainbtn_set_on"));
    session.open();
    session.view()->heard.clear();
    game.clearSounds();
    game.takeHostCalls();

    game.tapAt(settings);
    game.tapAt({384, 512});  // on the picture
    game.tapAt({5, 5});      // on the backdrop
    game.dragAt({100, 100}, {600, 900}, 0.3f);
    EXPECT_TRUE(session.view()->heard.empty()) << testing::PrintToString(session.view()->heard);
    EXPECT_FALSE(VelkButtonLayer::getInstance()->getIsSetOpen());
    EXPECT_TRUE(game.sounds("effect").empty());
    EXPECT_TRUE(game.takeHostCalls().empty());
    EXPECT_TRUE(session.overlay()) << "only close closes it";
}

TEST(PrintScreenView, ASceneSwitchClosesItWithoutItsBannerButASaveAlreadyAskedForGoesThrough) {
    PrintScreenSession session;
    auto& game = session.game;
    session.open();
    session.press("photo");
    game.takeHostCalls();

    VelkScreenManager::getInstance()->changeScene(SCENE_MAP);
    EXPECT_FALSE(session.overlay());
    game.step(0.2f);  // the host hears a save 0.2 s after the press
    EXPECT_EQ(game.takeHostCalls(), (Calls{"hideAdmobJNI", "savePrintScreen"}))
        << "the switch hides the banner; closing by switch does not show it";
    EXPECT_TRUE(std::filesystem::exists(game.host().lastPicture()));
}

}  // namespace
}  // namespace velk::test
