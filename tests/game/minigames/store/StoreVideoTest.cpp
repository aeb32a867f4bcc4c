// Opening a locked cat with reward videos: the watch button plays one through the locks, each
// closed video is counted 0.3 s later and saved, the count is shared by both cats' stores, and a
// store whose count is reached opens its cat.
#include "StoreSession.h"
#include "app/GameEntry.h"
#include "minigames/VideoFailView.h"
#include "minigames/VideoLoadingView.h"

namespace velk::test {
namespace {

class StoreVideoTest : public StoreTest {
protected:
    // A video is ready, "see" plays it, the host reports it closed and the store counts it.
    void watchOne() {
        velk::onRewardVideoSuccess();
        tapPanel("video/see");
        ASSERT_TRUE(dialog<VideoLoadingView>()) << "the spinner shows while the video plays";
        velk::onRewardVideoClose();
        spa.game.step(0.4f);
    }
};

TEST_F(StoreVideoTest, TheSixthVideoOpensCatTwoAndCatThreesStoreGoesOnFromSix) {
    data()->setRewardVideoStepNum(5);
    openStoreOver(2);
    EXPECT_EQ(text("video/num"), "5");
    EXPECT_EQ(text("video/max"), "6");
    EXPECT_NEAR(percent("video"), 5.0f / 6 * 100, 0.01f);

    watchOne();
    EXPECT_EQ(data()->getRewardVideoStepNum(), 6);
    EXPECT_EQ(spa.game.savedInteger("rewardVideoStepNum"), 6);
    EXPECT_TRUE(data()->getOpenMapStep3());
    EXPECT_TRUE(spa.game.savedBool("openMapStep3"));
    EXPECT_FALSE(store());
    EXPECT_FALSE(dialog<VideoLoadingView>());

    spa.game.step(1.5f);
    press("next");
    spa.game.step(kPanelGrown);
    ASSERT_TRUE(store());
    EXPECT_EQ(text("video/num"), "6");
    EXPECT_EQ(text("video/max"), "12");
    EXPECT_EQ(percent("video"), 50);
}

TEST_F(StoreVideoTest, AVideoShortOfTheCountIsCountedAndThePanelStays) {
    openStoreOver(2);
    watchOne();
    EXPECT_EQ(data()->getRewardVideoStepNum(), 1);
    EXPECT_EQ(spa.game.savedInteger("rewardVideoStepNum"), 1);
    ASSERT_TRUE(store());
    EXPECT_TRUE(store()->isPanelOpen());
    EXPECT_EQ(text("video/num"), "1");
    EXPECT_FALSE(data()->getOpenMapStep3());
    EXPECT_EQ(data()->getOpenLock(), nullptr) << "the locks unlock nothing for the store";
}

TEST_F(StoreVideoTest, WithNoVideoReadyTheFailDialogShowsAndNothingIsCounted) {
    openStoreOver(2);
    tapPanel("video/see");
    auto fail = dialog<VideoFailView>();
    ASSERT_TRUE(fail);
    spa.tapNode(eng::child(fail->getUINode(), "ok"));
    EXPECT_EQ(data()->getRewardVideoStepNum(), 0);
    EXPECT_TRUE(store()->isPanelOpen());
}

TEST_F(StoreVideoTest, VideosWatchedForCatThreeCountForCatTwo) {
    data()->setRewardVideoStepNum(5);
    openStoreOver(3);
    watchOne();
    EXPECT_EQ(data()->getRewardVideoStepNum(), 6);
    EXPECT_FALSE(data()->getOpenMapStep4()) << "cat 3 asks for twelve";
    ASSERT_TRUE(store());

    tapPanel("bg/close");
    spa.game.step(1.5f);
    press("last");
    ASSERT_TRUE(store());
    EXPECT_FALSE(data()->getOpenMapStep3());
    spa.game.step(kPanelGrown);
    EXPECT_TRUE(data()->getOpenMapStep3())
        << "six videos are already counted: cat 2 opens when its panel is due";
    EXPECT_FALSE(store());
    EXPECT_EQ(data()->getRewardVideoStepNum(), 6);
    spa.chooseCat(2);
    EXPECT_TRUE(spa.scene()->getCat()->isVisible());
}

}  // namespace
}  // namespace velk::test
