// The store's own life over the cat choice: the padlock and the panel's timing, "close" acting
// once per opening, the arrows working under the store (the scene hears each touch once), a
// cancelled touch on the padlock changing nothing, and a panel never left behind by a store that
// goes.
#include "StoreSession.h"
#include "director/Director.h"

namespace velk::test {
namespace {

TEST_F(StoreTest, APadlockAppearsThenThePanelOpensOverTheLockedCat) {
    press("next");
    auto shop = store();
    ASSERT_TRUE(shop) << "showing a locked cat opens the store as the scene's child with tag 2";
    EXPECT_EQ(shop->getLocalZOrder(), 2);
    EXPECT_EQ(data()->getRewardVideoStepView(), shop) << "the store on stage hears of closed videos";
    EXPECT_FALSE(shop->isVisible());
    spa.game.step(1.4f);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_FALSE(shop->getUINode());
    spa.game.step(1.0f);
    EXPECT_TRUE(shop->isPanelOpen());
    spa.game.step(1.5f);
    EXPECT_FALSE(arrowsShown());
    EXPECT_EQ(shop->getChildByName("lock")->getScaleX(), 1.0f) << "the padlock at the small screen scale";
    for (const char* part : {"bg", "video", "buy"}) EXPECT_EQ(panel(part)->getScaleX(), 1.0f) << part;

    press("next");
    EXPECT_EQ(data()->getCatType(), 2) << "the arrows are hidden under the panel";
}

TEST_F(StoreTest, CloseWorksOncePerOpening) {
    openStoreOver(2);
    auto close = panel("bg/close");
    tapPanel("bg/close");
    EXPECT_EQ(close->getOpacity(), 254);
    EXPECT_FALSE(store()->isPanelOpen());
    spa.game.step(0.3f);
    spa.tapNode(close);  // a second press while it shuts does nothing
    spa.game.step(1.1f - 3 * GameHarness::kFrame);
    EXPECT_TRUE(store()->getUINode()) << "a frame before 1.4 s";
    spa.game.frames(1);
    EXPECT_FALSE(store()->getUINode()) << "gone 1.4 s after the first press";
    EXPECT_TRUE(arrowsShown());

    spa.tapNode(store()->getChildByName("lock"));
    spa.game.step(1.5f);
    ASSERT_TRUE(store()->isPanelOpen());
    EXPECT_EQ(panel("bg/close")->getOpacity(), 255) << "a new opening, a new close button";
    tapPanel("bg/close");
    EXPECT_FALSE(store()->isPanelOpen());
}

// The system may take a touch away (a notification pulled down over the game).
TEST_F(StoreTest, ACancelledTouchOnThePadlockLeavesTheArrowsAndOpensNothing) {
    openStoreOver(2);
    tapPanel("bg/close");
    spa.game.step(1.5f);
    ASSERT_TRUE(arrowsShown());
    const eng::Vec2 lock = GameHarness::centreOf(*store()->getChildByName("lock"));
    spa.game.touchDown(lock);
    spa.game.frames(1);
    EXPECT_FALSE(arrowsShown()) << "a touch on the padlock hides them";
    eng::Director::instance().touchCancelled(0, lock);
    spa.game.step(0.5f);
    EXPECT_TRUE(arrowsShown());
    EXPECT_FALSE(store()->getUINode());

    press("last");
    EXPECT_EQ(data()->getCatType(), 1) << "the arrows still work";
}

TEST_F(StoreTest, TheArrowsWorkUnderTheStoreAndMovingOnRemovesIt) {
    openStoreOver(2);
    tapPanel("bg/close");
    spa.game.step(1.5f);
    auto first = store();
    spa.game.clearSounds();
    press("next");
    EXPECT_EQ(data()->getCatType(), 3) << "the scene hears the touch first";
    EXPECT_EQ(spa.game.sounds("effect"), std::vector<std::string>{"click_btn.mp3"}) << "and only once";
    EXPECT_FALSE(first->getParent());
    ASSERT_TRUE(store()) << "cat 3 is locked too";
    EXPECT_NE(store(), first);
    EXPECT_EQ(data()->getRewardVideoStepView(), store());
}

TEST_F(StoreTest, AStoreRemovedWhileItsPanelGrowsTakesThePanelWithIt) {
    press("next");
    spa.game.step(1.8f);  // 2.4 s since the store came: its panel has just begun to grow
    ASSERT_TRUE(store()->isPanelOpen());
    press("next");
    spa.game.step(1.5f);
    EXPECT_EQ(panelsOnScreen(), 0) << "cat 3's store has not opened its panel yet";
    EXPECT_TRUE(arrowsShown());
    spa.game.step(1.0f);
    EXPECT_EQ(panelsOnScreen(), 1);
}

}  // namespace
}  // namespace velk::test
