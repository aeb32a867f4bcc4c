// The feeding panel: the pickers and their tick, locked bowls and foods, placing bowls, pours
// (and a page change during one), the broom's and the cloth's three rubs, the kiss, the ball,
// the fish game, and what each page change puts back in the room.
#include "PlaySession.h"
#include "kit/VelkEffectLayer.h"
#include "nodes/ParticleSystem.h"
#include "services/locks/VelkLockManager.h"
#include "services/sound/VelkSoundManager.h"

namespace velk::test {
namespace {

bool looping(const std::string& sound) {
    for (const auto& loop : VelkSoundManager::getInstance()->getLoopEffects())
        if (loop.name == sound) return true;
    return false;
}

TEST(PlayPanelTest, APickerSlidesUpStopsPagingAndTheTickPutsItAway) {
    PlaySession play;
    auto bowls = play.tool("wan1");
    EXPECT_EQ(bowls->getPositionY(), kPickerDown);
    play.tapNode(play.tool("tool/tool1/food"));
    play.game.step(0.6f);
    EXPECT_EQ(play.tool("food1")->getPositionY(), kPickerDown) << "no bowl yet: food stays shut";

    play.tapNode(play.tool("tool/tool1/wan"));
    play.game.step(0.6f);
    EXPECT_EQ(bowls->getPosition(), play.panel()->getBowlPickerHome());
    EXPECT_EQ(play.tool("tool/tool1")->getPositionY(), kPickerDown);
    EXPECT_EQ(play.panel()->getMaxPage(), 0);
    auto tick = play.tool("duihao");
    EXPECT_TRUE(tick->isVisible());
    EXPECT_GT(tick->getNumberOfRunningActions(), 0u) << "the tick pulses";

    play.tapNode(tick);
    EXPECT_FALSE(tick->isVisible());
    EXPECT_EQ(play.panel()->getMaxPage(), kPages);
    play.game.step(1.1f);
    EXPECT_EQ(bowls->getPositionY(), kPickerDown);
    EXPECT_EQ(play.tool("tool/tool1")->getPosition(), (eng::Vec2{0, 0}));
}

TEST(PlayPanelTest, TheLockTableLocksTwoBowlsAndTwoFoods) {
    PlaySession play;
    struct Case {
        const char* item;
        bool locked;
    };
    for (auto c : {Case{"wan1/wan1", true}, Case{"wan1/wan2", false}, Case{"wan1/wan3", true},
                   Case{"food1/food1", false}, Case{"food1/food2", true}, Case{"food1/food3", true}}) {
        auto item = play.tool(c.item);
        EXPECT_EQ(VelkLockManager::getInstance()->getNodeIsLock(item.get()), c.locked) << c.item;
        EXPECT_EQ(eng::findChild(item, "lock") != nullptr, c.locked) << c.item;
    }
}

TEST(PlayPanelTest, ALockedBowlOnlyOffersAVideoAndCannotBePulledOut) {
    PlaySession play;
    play.tapNode(play.tool("tool/tool1/wan"));
    play.game.step(0.6f);
    play.game.takeHostCalls();
    play.tapNode(play.tool("wan1/wan1"));
    EXPECT_EQ(play.game.find("videofail.csb"), nullptr);
    EXPECT_NE(VelkEffectLayer::getInstance()->getChildrenCount(), 0u) << "the no-video dialog is shown";
    play.pickUp(play.tool("wan1/wan3"));
    EXPECT_EQ(play.panel()->getDropingView(), nullptr);
    play.drop();
    EXPECT_EQ(play.room("wan")->getColor(), kGrey);
}

TEST(PlayPanelTest, PlacingABowlWhitensItAndASecondBowlChangesItsPicture) {
    PlaySession play;
    play.placeBowl("wan2");
    EXPECT_EQ(play.room("wan")->getColor(), eng::Color3B::white());
    EXPECT_EQ(play.tool("tool/tool1/food")->getColor(), eng::Color3B::white());
    EXPECT_EQ(VelkData::getInstance()->getWanType(), 2);
    EXPECT_TRUE(play.tool("wan1/wan2")->isVisible()) << "the bowl grows back in the picker";
    EXPECT_EQ(play.tool("wan1/wan2")->getScale(), 1.0f);

    VelkLockManager::getInstance()->removeNodeLock(play.tool("wan1/wan3").get());
    auto texture = std::dynamic_pointer_cast<eng::Sprite>(play.room("wan"))->getTexture();
    play.placeBowl("wan3");
    EXPECT_EQ(VelkData::getInstance()->getWanType(), 3);
    EXPECT_NE(std::dynamic_pointer_cast<eng::Sprite>(play.room("wan"))->getTexture(), texture);
}

TEST(PlayPanelTest, FoodDraggedBeforeABowlIsPlacedFliesHomeWithoutPouring) {
    PlaySession play;
    play.panel()->setMaxPage(kPages);
    play.tool("food1")->setPosition(play.panel()->getFoodPickerHome());  // the picker forced open
    play.pickUp(play.tool("food1/food1"));
    play.moveTo(GameHarness::centreOf(*play.room("wan")));
    ASSERT_NE(play.panel()->getDropingView(), nullptr) << "the copy still follows the finger";
    play.drop();
    play.game.step(0.6f);
    EXPECT_EQ(play.panel()->getDropingView(), nullptr);
    EXPECT_EQ(eng::findChild(play.panel()->getUINode(), kPourSprite), nullptr);
    EXPECT_TRUE(play.tool("food1/food1")->isVisible());
}

TEST(PlayPanelTest, APageChangeDuringAPourTakesThePourAwayAndBringsTheFoodBack) {
    PlaySession play;
    play.placeBowl();
    play.tapNode(play.tool("tool/tool1/food"));
    play.game.step(0.6f);
    play.pickUp(play.tool("food1/food1"));
    play.moveTo(GameHarness::centreOf(*play.room("wan")));
    play.drop();
    play.game.step(0.8f);
    ASSERT_NE(eng::findChild(play.panel()->getUINode(), kPourSprite), nullptr);
    play.turnTo(2);
    EXPECT_EQ(eng::findChild(play.panel()->getUINode(), kPourSprite), nullptr);
    EXPECT_FALSE(looping("daoshui.mp3"));
    play.game.step(2.0f);
    auto food = play.tool("food1/food1");
    EXPECT_TRUE(food->isVisible());
    EXPECT_FLOAT_EQ(food->getScale(), 0.8f);
    EXPECT_EQ(play.level("maoliang")->getOpacity(), 255) << "the level still filled";
    play.turnTo(3);
    EXPECT_EQ(play.level("maoliang")->getOpacity(), 1) << "and the next page change empties it";
}

TEST(PlayPanelTest, WaterPouredBringsTheBottleAndItsShadowBack) {
    PlaySession play;
    play.placeBowl();
    play.turnTo(kWaterPage);
    play.game.clearSounds();
    play.pickUp(play.tool("tool/tool3/shuiping"));
    play.moveTo(GameHarness::centreOf(*play.room("wan")) + play.spoutOffset());
    play.drop();
    play.game.step(0.6f);
    EXPECT_TRUE(looping("daoshui.mp3"));
    play.game.step(2.6f);  // the 2 s fill, then the bottle grows back and its shadow follows
    EXPECT_FALSE(looping("daoshui.mp3"));
    EXPECT_EQ(play.level("shui")->getScale(), 1.0f);
    EXPECT_EQ(play.level("shui")->getOpacity(), 255);
    EXPECT_TRUE(play.tool("tool/tool3/shuiping")->isVisible());
    EXPECT_TRUE(play.tool("tool/tool3/yingzi")->isVisible());
}

TEST(PlayPanelTest, ThreeRubsHalfASecondApartCleanTheFloor) {
    struct Case {
        int page;
        const char* tool;
        const char* mess;
    };
    for (auto c : {Case{2, "tool/tool2/tuoba", "canzha_0"}, Case{4, "tool/tool4/mabu", "shuizi"}}) {
        PlaySession play;
        play.turnTo(c.page);
        auto mess = play.room(c.mess);
        mess->setOpacity(255);
        play.pickUp(play.tool(c.tool));
        EXPECT_EQ(play.tool("bg")->getNumberOfRunningActions(), 1u) << "the panel slides away";
        eng::Vec2 over = GameHarness::centreOf(*mess) + play.lowerEdgeOffset();
        play.moveTo(over);
        EXPECT_LE(mess->getOpacity(), 249) << c.tool;
        EXPECT_GT(mess->getOpacity(), 125) << c.tool;
        play.game.step(0.2f);
        play.moveTo(over);
        EXPECT_LT(mess->getOpacity(), 249) << "a rub during the fade does nothing";
        EXPECT_GT(mess->getOpacity(), 125);
        for (uint8_t stage : {75, 1}) {
            play.game.step(0.6f);
            play.moveTo(over);
            play.game.step(0.6f);
            EXPECT_EQ(mess->getOpacity(), stage) << c.tool;
        }
        play.drop();
        play.game.step(0.6f);
        EXPECT_EQ(play.tool("bg")->getPosition(), play.panel()->getPanelBgHome());
        EXPECT_FALSE(looping("saoba.mp3"));
    }
}

TEST(PlayPanelTest, AKissFliesToTheMouthWithHeartsAndTheLipsComeBack) {
    PlaySession play;
    play.turnTo(kKissPage);
    auto lips = play.tool("tool/tool5/mouth");
    play.pickUp(lips);
    play.moveTo(GameHarness::centreOf(*play.room("maolian")));
    EXPECT_EQ(play.panel()->getDropingView(), nullptr) << "the kiss leaves the hand";
    auto room = play.scene()->getUINode();
    EXPECT_NE(room->getChildByTag(PlayToolView::kHeartsTag), nullptr);
    play.drop();
    play.game.step(0.6f);
    eng::NodePtr kiss;
    for (auto& child : room->getChildren())
        if (child->getPosition() == play.room("qinqin")->getPosition() &&
            std::dynamic_pointer_cast<eng::Sprite>(child))
            kiss = child;
    ASSERT_NE(kiss, nullptr) << "the kiss stands on the kiss mark";
    // On the mouth, not on an eye: the kiss's middle lies in the mouth's picture.
    const eng::Vec2 kissAt = room->convertToWorldSpace(kiss->getPosition());
    EXPECT_TRUE(VelkBaseView::getIsClickNode(play.room("ZUI1").get(), kissAt))
        << "the kiss lands on the mouth";
    EXPECT_FALSE(VelkBaseView::getIsClickNode(play.room("yanjing").get(), kissAt)) << "not on the eyes";
    play.game.step(2.1f);
    EXPECT_EQ(room->getChildByTag(PlayToolView::kHeartsTag), nullptr) << "the hearts end with the kiss";
    play.game.step(0.6f);
    EXPECT_TRUE(lips->isVisible());
    EXPECT_EQ(lips->getScale(), 1.0f);
}

TEST(PlayPanelTest, TheBallBouncesThreeTimesAndAPageChangeEndsItCleanly) {
    for (bool turnAway : {false, true}) {
        PlaySession play;
        play.turnTo(kBallPage);
        auto ball = play.room("qiu");
        EXPECT_EQ(ball->getOpacity(), 255);
        EXPECT_EQ(ball->getColor(), kGrey);
        play.pickUp(play.tool("tool/tool6/xiaoqiu"));
        play.moveTo(GameHarness::centreOf(*ball));
        play.drop();
        EXPECT_EQ(ball->getColor(), eng::Color3B::white());
        EXPECT_TRUE(looping("qiu.mp3"));
        if (turnAway) play.turnTo(1);
        play.game.step(turnAway ? 0.6f : 1.6f);
        EXPECT_EQ(ball->getOpacity(), 1);
        EXPECT_EQ(ball->getPosition(), play.scene()->getBallHome());
        EXPECT_FALSE(looping("qiu.mp3")) << (turnAway ? "turned away" : "played out");
        EXPECT_TRUE(play.tool("tool/tool6/xiaoqiu")->isVisible());
    }
}

TEST(PlayPanelTest, TheFishGameDimsTheScreenAndEachTappedFishIsEaten) {
    PlaySession play({.seed = 3});
    play.turnTo(7);
    auto fishTool = play.tool("tool/tool7/fish");
    play.tapNode(fishTool);
    EXPECT_EQ(fishTool->getColor(), kTapGrey);
    auto dim = play.tool("LayerColor");
    EXPECT_EQ(dim->getChildrenCount(), 1u);
    play.tapNode(fishTool);
    EXPECT_EQ(dim->getChildrenCount(), 1u) << "a grey fish does nothing";

    // Within a wave some column shows and falls; its first fish is eaten when tapped.
    eng::NodePtr column;
    for (int i = 0; i < 60 * 4 && !column; ++i) {
        play.game.frames(1);
        for (const char* name : {"yu", "yu1", "yu2"})
            if (auto c = play.tool(name); c->isVisible() && c->getPositionY() < -300) column = c;
    }
    ASSERT_NE(column, nullptr);
    eng::NodePtr fish, bone;
    for (auto& piece : column->getChildren()) {
        if (piece->getName() == "yugu") bone = piece;
        if (piece->getName() == "xiaoyu" && !fish) fish = piece;
    }
    play.game.clearSounds();
    play.tapNode(fish);
    EXPECT_FALSE(fish->isVisible());
    EXPECT_EQ(play.game.sounds("effect"), std::vector<std::string>{"chiyu.mp3"});
    play.tapNode(bone);
    EXPECT_TRUE(bone->isVisible()) << "the bone is never eaten";

    play.turnTo(6);
    EXPECT_EQ(dim->getChildrenCount(), 0u);
    EXPECT_EQ(fishTool->getColor(), eng::Color3B::white());
    play.game.step(4.0f);
    for (const char* name : {"yu", "yu1", "yu2"}) EXPECT_FALSE(play.tool(name)->isVisible()) << name;
}

TEST(PlayPanelTest, ATappedToolTappedAgainMidJumpLandsAtHome) {
    PlaySession play;
    play.turnTo(2);
    auto broom = play.tool("tool/tool2/tuoba");
    eng::Vec2 home = broom->getPosition();
    play.tapNode(broom);
    play.game.step(0.2f);
    play.tapNode(broom);
    play.game.step(0.8f);
    EXPECT_EQ(broom->getPosition(), home);
}

TEST(PlayPanelTest, EachPageChangePutsTheRoomInTheStateThePageWants) {
    PlaySession play;
    auto bowl = play.room("wan");
    play.turnTo(2);
    play.game.step(0.1f);
    EXPECT_EQ(bowl->getOpacity(), 1) << "the bowl slid away";
    EXPECT_EQ(bowl->getPosition(), play.scene()->getBowlHome());
    play.turnTo(kWaterPage);
    EXPECT_EQ(bowl->getOpacity(), 255);
    EXPECT_EQ(bowl->getColor(), eng::Color3B::white()) << "the water page always has a bowl";
    play.turnTo(1);
    EXPECT_EQ(bowl->getColor(), eng::Color3B::white()) << "page 1 keeps a white bowl white";
    play.panel()->setCurrentPage(kKissPage);
    play.panel()->onInitPage(true);
    auto hand = play.tool("tool/tool5/tishi");
    EXPECT_GT(hand->getNumberOfRunningActions(), 0u) << "the kiss hint runs";
    auto mark = play.room("qinqin");
    eng::Vec2 markAt = mark->getParent()->convertToWorldSpace(mark->getPosition());
    play.game.step(0.48f);  // all but a frame of its first slide; the strip has come to rest
    eng::Vec2 handAt = hand->getParent()->convertToWorldSpace(hand->getPosition());
    EXPECT_LT((handAt - markAt).length(), 30.0f) << "the hand slides to the kiss mark on screen";
    play.game.step(0.1f);
    play.turnTo(kBallPage);
    EXPECT_FALSE(play.tool("tool/tool5/tishi")->isVisible());
    EXPECT_EQ(bowl->getOpacity(), 1);
}

}  // namespace
}  // namespace velk::test
