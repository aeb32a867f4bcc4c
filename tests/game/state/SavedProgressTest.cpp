// The game state: its defaults at launch, the four values saved across launches (and only those),
// a broken settings file, and the handles that watch nodes without owning them.
#include <gtest/gtest.h>

#include <fstream>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "app/GameEntry.h"
#include "kit/VelkMainLayer.h"
#include "state/VelkData.h"
#include "state/VelkLocalManager.h"
#include "storage/Settings.h"

namespace velk::test {
namespace {

TEST(GameState, StartsFromItsDefaults) {
    PlainSceneViews plain;
    GameHarness game;
    const nlohmann::json defaults = {
        {"FirstHome", false},
        {"YanJing", 2},
        {"YanYing", 1},
        {"YanXian", 1},
        {"JieMao1", 1},
        {"JieMao2", 1},
        {"JieMao3", 1},
        {"IsCommon", false},
        {"XieZi", 0},
        {"TouShi", 0},
        {"ErHuan", 0},
        {"ShouChi", 0},
        {"XiangLian", 0},
        {"LianYiQun", 0},
        {"TouFa", 0},
        {"CatType", 1},
        {"WanType", 1},
        {"FoodType", 0},
        {"SaveFace", nullptr},
        {"MapMask", false},
        {"MapPlay", false},
        {"MapMakeup", false},
        {"MapDress", false},
        {"MapMaskFirst", false},
        {"MapMakeupFirst", false},
        {"MapDressFirst", false},
        {"MapPlayFirst", false},
        {"BannerVisible", false},
        {"CoinNum", 0},
        {"OpenMapStep3", false},
        {"OpenMapStep4", false},
        {"RewardVideoStepView", nullptr},
        {"RewardVideoStepNum", 0},
        {"OpenLock", nullptr},
        {"RewardVideoSuccess", false},
    };
    EXPECT_EQ(game.state()["values"], defaults);
}

TEST(SavedProgress, FourValuesOutliveALaunchAndNothingElse) {
    PlainSceneViews plain;
    GameHarness game;
    auto* data = VelkData::getInstance();
    data->setCoinNum(57);
    data->setRewardVideoStepNum(3);
    data->setOpenMapStep3(true);
    data->setMapMask(true);
    data->setCatType(2);
    VelkLocalManager::getInstance()->onWriteLocal();
    data->setOpenMapStep4(true);  // changed without a write: lost

    EXPECT_EQ(game.savedInteger("coin"), 57);
    EXPECT_EQ(game.savedInteger("rewardVideoStepNum"), 3);
    EXPECT_TRUE(game.savedBool("openMapStep3"));
    EXPECT_FALSE(game.savedBool("openMapStep4"));

    game.restart();
    auto values = game.state()["values"];
    EXPECT_EQ(values["CoinNum"], 57);
    EXPECT_EQ(values["RewardVideoStepNum"], 3);
    EXPECT_EQ(values["OpenMapStep3"], true);
    EXPECT_EQ(values["OpenMapStep4"], false);
    EXPECT_EQ(values["MapMask"], false) << "the map opens afresh at every launch";
    EXPECT_EQ(values["CatType"], 1);
}

TEST(SavedProgress, ABrokenSettingsFileStartsTheGameAndIsReported) {
    PlainSceneViews plain;
    GameHarness game;
    VelkData::getInstance()->setCoinNum(12);
    VelkLocalManager::getInstance()->onWriteLocal();
    auto file = eng::Settings::instance().filePath();
    ASSERT_FALSE(file.empty());
    std::ofstream(file, std::ios::trunc) << "\x01\x02 not settings {{{";

    game.expectProblem("broken file");
    game.restart();
    EXPECT_EQ(game.state()["scene"], "SCENE_LOGO");
    EXPECT_EQ(game.state()["values"]["CoinNum"], 0);
}

TEST(GameState, WatchedNodesReadAsNullOnceRemoved) {
    PlainSceneViews plain;
    GameHarness game;
    auto* data = VelkData::getInstance();
    auto store = eng::Node::create();
    store->setName("store");
    auto locked = eng::Node::create();
    locked->setName("wan1");
    VelkMainLayer::getInstance()->addChild(store);
    VelkMainLayer::getInstance()->addChild(locked);
    data->setRewardVideoStepView(store);
    data->setOpenLock(locked);
    EXPECT_EQ(game.state()["values"]["RewardVideoStepView"], "store");
    EXPECT_EQ(game.state()["values"]["OpenLock"], "wan1");

    store->removeFromParent();
    locked->removeFromParent();
    store.reset();
    locked.reset();
    EXPECT_EQ(data->getRewardVideoStepView(), nullptr);
    EXPECT_EQ(data->getOpenLock(), nullptr);
    EXPECT_EQ(game.state()["values"]["OpenLock"], nullptr);
}

}  // namespace
}  // namespace velk::test
