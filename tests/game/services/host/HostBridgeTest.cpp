// The host bridge: each call's host method and what it records first, the back key, and the two
// callbacks of the host.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "TestView.h"
#include "app/GameEntry.h"
#include "director/Director.h"
#include "kit/VelkMainLayer.h"
#include "services/host/RewardVideoCloseListener.h"
#include "services/host/VelkSDKManager.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

TEST(HostBridge, EachCallReachesItsHostMethod) {
    struct Case {
        void (*call)();
        const char* method;
    };
    const Case cases[] = {
        {&VelkSDKManager::showBanner, "showAdmobJNI"},
        {&VelkSDKManager::hideBanner, "hideAdmobJNI"},
        {&VelkSDKManager::showCBInterstial, "showChartBoostJNI"},
        {&VelkSDKManager::showAmobInterstial, "showAdmobInterstitialAdJNI"},
        {&VelkSDKManager::showRewardVideo, "showRewardVideoJNI"},
        {&VelkSDKManager::showCommon, "showCommon"},
        {&VelkSDKManager::showExit, "showExit"},
        {&VelkSDKManager::onCommon, "onCommon"},
        {&VelkSDKManager::onMore, "onMore"},
    };
    PlainSceneViews plain;
    GameHarness game;
    game.takeHostCalls();
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(game.takeHostCalls(), Calls{c.method});
    }
}

TEST(HostBridge, BannerAndVideoFlagsFollowTheCalls) {
    PlainSceneViews plain;
    GameHarness game;
    auto* data = VelkData::getInstance();
    VelkSDKManager::showBanner();
    EXPECT_TRUE(data->getBannerVisible());
    VelkSDKManager::hideBanner();
    EXPECT_FALSE(data->getBannerVisible());

    EXPECT_FALSE(VelkSDKManager::isRewardVideoLoader());
    onRewardVideoSuccess();
    EXPECT_TRUE(VelkSDKManager::isRewardVideoLoader());
    VelkSDKManager::showRewardVideo();
    EXPECT_FALSE(VelkSDKManager::isRewardVideoLoader()) << "each ready video is shown once";
}

TEST(BackKey, OpensTheCommonPageOnceThenAsksToExit) {
    PlainSceneViews plain;
    GameHarness game;
    game.takeHostCalls();
    eng::Director::instance().keyReleased(eng::KeyCode::Other);
    game.frames(1);
    EXPECT_EQ(game.takeHostCalls(), Calls{});
    game.backKey();
    EXPECT_EQ(game.takeHostCalls(), Calls{"showCommon"});
    EXPECT_EQ(game.state()["values"]["IsCommon"], true);
    game.backKey();
    game.backKey();
    EXPECT_EQ(game.takeHostCalls(), (Calls{"showExit", "showExit"}));
}

class RecordingStore : public TestView, public RewardVideoCloseListener {
public:
    void onRewardVideoCloseCallBack() override { ++closed; }
    int closed = 0;
};

TEST(HostBridge, AClosedVideoReachesTheStoreOnStageOnly) {
    PlainSceneViews plain;
    GameHarness game;
    auto store = std::make_shared<RecordingStore>();
    VelkMainLayer::getInstance()->addChild(store);
    VelkData::getInstance()->setRewardVideoStepView(store);
    onRewardVideoClose();
    EXPECT_EQ(store->closed, 1);

    auto kept = store;  // still alive, but off stage and forgotten by the state
    store->removeFromParent();
    VelkData::getInstance()->setRewardVideoStepView(nullptr);
    onRewardVideoClose();
    EXPECT_EQ(kept->closed, 1);

    auto plainNode = eng::Node::create();  // a view that is no store is not told
    VelkData::getInstance()->setRewardVideoStepView(plainNode);
    onRewardVideoClose();
}

TEST(GameEntry, DescribesTheSceneAndSwitchesByName) {
    PlainSceneViews plain;
    GameHarness game;
    EXPECT_FALSE(changeScene("SCENE_NOWHERE"));
    EXPECT_FALSE(changeScene("SCENE_NONE"));
    EXPECT_TRUE(changeScene("dress"));
    EXPECT_EQ(game.state()["scene"], "SCENE_DRESS");
    EXPECT_EQ(game.state()["values"].size(), 35u);
}

}  // namespace
}  // namespace velk::test
