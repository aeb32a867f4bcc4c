// Buying a locked cat with coins: the confirmation with enough coins, where only "yes" spends;
// the shortage dialog with too few, which can lead to the mini-games; the unlock saved for the
// next launch; and the store over cat 3 while cat 2 is still locked, which sells cat 3.
#include "StoreSession.h"
#include "kit/VelkMainLayer.h"
#include "minigames/BuyConfimView.h"
#include "minigames/BuyFailView.h"
#include "minigames/SelectGameView.h"

namespace velk::test {
namespace {

TEST_F(StoreTest, ExactlyThePriceBuysTheCatOnYesAndLeavesNoCoins) {
    data()->setCoinNum(120);
    openStoreOver(2);
    EXPECT_EQ(text("buy/num"), "120");
    EXPECT_EQ(text("buy/max"), "120");
    EXPECT_EQ(percent("buy"), 100);
    tapPanel("buy/buy");
    auto confirm = dialog<BuyConfimView>();
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(dialog<BuyFailView>());
    EXPECT_EQ(data()->getCoinNum(), 120) << "nothing is spent before the answer";

    spa.tapNode(eng::child(confirm->getUINode(), "yes"));
    EXPECT_EQ(data()->getCoinNum(), 0);
    EXPECT_EQ(spa.game.savedInteger("coin"), 0);
    EXPECT_TRUE(data()->getOpenMapStep3());
    EXPECT_TRUE(spa.game.savedBool("openMapStep3"));
    EXPECT_FALSE(store()) << "the store goes with the purchase";
    EXPECT_FALSE(confirm->getParent());
    spa.game.step(1.5f);
    EXPECT_EQ(panelsOnScreen(), 0);
    EXPECT_TRUE(arrowsShown());
    spa.chooseCat(2);
    EXPECT_TRUE(spa.scene()->getCat()->isVisible()) << "the bought cat can be chosen";
}

TEST_F(StoreTest, OneCoinShortShowsTheShortageAndSpendsNothing) {
    data()->setCoinNum(119);
    openStoreOver(2);
    EXPECT_NEAR(percent("buy"), 119.0f / 120 * 100, 0.01f);
    tapPanel("buy/buy");
    auto fail = dialog<BuyFailView>();
    ASSERT_TRUE(fail);
    EXPECT_FALSE(dialog<BuyConfimView>());

    press("last");
    EXPECT_EQ(data()->getCatType(), 2) << "the dialog keeps the arrows from being touched";
    spa.tapNode(eng::child(fail->getUINode(), "close"));
    EXPECT_FALSE(fail->getParent());
    EXPECT_EQ(data()->getCoinNum(), 119);
    EXPECT_FALSE(data()->getOpenMapStep3());
    EXPECT_TRUE(store()) << "the padlock stays";
}

TEST_F(StoreTest, NoSpendsNothingAndThePadlockOpensThePanelAgain) {
    data()->setCoinNum(500);
    openStoreOver(2);
    EXPECT_EQ(percent("buy"), 100) << "more coins than the price fill the bar";
    tapPanel("buy/buy");
    spa.tapNode(eng::child(dialog<BuyConfimView>()->getUINode(), "no"));
    EXPECT_FALSE(dialog<BuyConfimView>());
    EXPECT_EQ(data()->getCoinNum(), 500);
    EXPECT_FALSE(data()->getOpenMapStep3());
    spa.game.step(1.5f);
    ASSERT_TRUE(store());
    EXPECT_FALSE(store()->getUINode()) << "the panel has shut";
    EXPECT_TRUE(arrowsShown());

    spa.tapNode(store()->getChildByName("lock"));
    EXPECT_TRUE(store()->isPanelOpen());
    EXPECT_FALSE(arrowsShown()) << "the arrows hide under the panel";
}

TEST_F(StoreTest, TheShortageDialogLeadsToTheMiniGames) {
    data()->setCoinNum(5);
    openStoreOver(2);
    tapPanel("buy/buy");
    auto fail = dialog<BuyFailView>();
    ASSERT_TRUE(fail);
    spa.tapNode(eng::child(fail->getUINode(), "minigame"));
    EXPECT_FALSE(fail->getParent());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<SelectGameView>(VelkMainLayer::getInstance()->getChildren().back()));
    EXPECT_EQ(data()->getCoinNum(), 5);
}

TEST_F(StoreTest, ThePanelsGameButtonOpensTheChooserAndShutsThePanel) {
    openStoreOver(2);
    tapPanel("buy/minigame");
    EXPECT_TRUE(
        std::dynamic_pointer_cast<SelectGameView>(VelkMainLayer::getInstance()->getChildren().back()));
    EXPECT_FALSE(store()->isPanelOpen());
}

TEST_F(StoreTest, APurchaseSurvivesARestart) {
    data()->setCoinNum(130);
    openStoreOver(2);
    tapPanel("buy/buy");
    spa.tapNode(eng::child(dialog<BuyConfimView>()->getUINode(), "yes"));

    spa.game.restart();
    changeScene("SCENE_MASK");
    spa.game.step(1.2f);
    EXPECT_EQ(data()->getCoinNum(), 10);
    EXPECT_TRUE(data()->getOpenMapStep3());
    press("next");
    spa.game.step(kPanelGrown);
    EXPECT_FALSE(store()) << "a bought cat has no store";
    spa.chooseCat(2);
    EXPECT_TRUE(spa.scene()->getCat()->isVisible());
    EXPECT_EQ(data()->getCatType(), 2);
}

TEST_F(StoreTest, OverCatThreeWithCatTwoLockedTheStoreSellsCatThree) {
    data()->setCoinNum(240);
    openStoreOver(3);
    EXPECT_EQ(text("video/max"), "12");
    EXPECT_EQ(text("buy/max"), "120");
    tapPanel("buy/buy");
    spa.tapNode(eng::child(dialog<BuyConfimView>()->getUINode(), "yes"));
    EXPECT_EQ(data()->getCoinNum(), 120);
    EXPECT_TRUE(data()->getOpenMapStep4()) << "the coins bought the cat they were paid for";
    EXPECT_FALSE(data()->getOpenMapStep3());

    spa.game.step(1.5f);  // the arrows come back as the panel shuts
    press("last");
    spa.game.step(kPanelGrown);
    ASSERT_TRUE(store()) << "cat 2 is still for sale";
    EXPECT_EQ(text("video/max"), "6");
    tapPanel("buy/buy");
    spa.tapNode(eng::child(dialog<BuyConfimView>()->getUINode(), "yes"));
    EXPECT_EQ(data()->getCoinNum(), 0);
    EXPECT_TRUE(data()->getOpenMapStep3());
}

}  // namespace
}  // namespace velk::test
