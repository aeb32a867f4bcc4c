// Coins are taken only for a cat that is still locked, while its store is up: the confirmation
// of a purchase whose cat opens meanwhile (the last video counted 0.3 s after it closed, with
// "buy" tapped in between) closes unpaid, and a "yes" for a cat already open takes nothing.
#include "StoreSession.h"
#include "app/GameEntry.h"
#include "minigames/BuyConfimView.h"

namespace velk::test {
namespace {

class StoreRace : public StoreTest {};

TEST_F(StoreRace, BuyTappedWhileTheLastVideoIsCountedTakesNoCoins) {
    data()->setCoinNum(120);
    data()->setRewardVideoStepNum(5);
    openStoreOver(2);
    velk::onRewardVideoSuccess();
    tapPanel("video/see");
    velk::onRewardVideoClose();
    spa.game.step(0.1f);
    tapPanel("buy/buy");
    ASSERT_TRUE(dialog<BuyConfimView>()) << "the video is not counted yet: the purchase is offered";

    spa.game.step(0.3f);
    EXPECT_TRUE(data()->getOpenMapStep3()) << "the sixth video opens cat 2";
    EXPECT_FALSE(store());
    EXPECT_FALSE(dialog<BuyConfimView>()) << "the confirmation goes with its store";
    EXPECT_EQ(data()->getCoinNum(), 120);
    EXPECT_EQ(spa.game.savedInteger("coin"), 120);
    EXPECT_EQ(spa.game.savedInteger("rewardVideoStepNum"), 6);
    EXPECT_TRUE(spa.game.savedBool("openMapStep3"));
}

TEST_F(StoreRace, YesForACatOpenedMeanwhileTakesNothing) {
    data()->setCoinNum(200);
    openStoreOver(2);
    tapPanel("buy/buy");
    auto confirm = dialog<BuyConfimView>();
    ASSERT_TRUE(confirm);
    data()->setOpenMapStep3(true);  // opened by another way while the question was up
    spa.tapNode(eng::child(confirm->getUINode(), "yes"));
    EXPECT_FALSE(confirm->getParent());
    EXPECT_EQ(data()->getCoinNum(), 200);
    EXPECT_EQ(spa.game.savedInteger("coin"), 0) << "nothing was written";
}

}  // namespace
}  // namespace velk::test
