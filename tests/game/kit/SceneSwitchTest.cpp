// Start-up and scene switching: what the first switch does, the switch timeline, what entering
// each scene asks of the host, music and stars, and switches that overlap.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "TestView.h"
#include "app/GameEntry.h"
#include "director/Director.h"
#include "files/FileUtils.h"
#include "kit/VelkBgLayer.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "render/TextureCache.h"
#include "scenes/loading/LoadingView.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

bool loadingShown() {
    for (auto& child : VelkEffectLayer::getInstance()->getChildren())
        if (std::dynamic_pointer_cast<LoadingView>(child)) return true;
    return false;
}

ScopedSceneView testView(CURRENTSCENE scene, std::string name) {
    return ScopedSceneView(scene, [name] {
        TestView::Options o;
        o.name = name;
        o.withBackground = true;
        return TestView::create(o);
    });
}

TEST(StartUp, BuildsTheRootSceneAndShowsTheLogoAtOnce) {
    PlainSceneViews plain;
    auto logo = testView(SCENE_LOGO, "logo");
    GameHarness game;

    EXPECT_FLOAT_EQ(eng::Director::instance().getAnimationInterval(), 1.0f / 60.0f);
    std::vector<std::string> paths{"common", "sound", "particle"};
    EXPECT_EQ(eng::FileUtils::instance().getSearchPaths(), paths);
    const auto& layers = game.scene().getChildren();
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0].get(), VelkBgLayer::getInstance());
    EXPECT_EQ(layers[1].get(), VelkMainLayer::getInstance());
    EXPECT_EQ(layers[2].get(), VelkButtonLayer::getInstance());
    EXPECT_EQ(layers[3].get(), VelkEffectLayer::getInstance());
    for (auto& layer : layers) EXPECT_EQ(layer->getLocalZOrder(), 0);

    // The logo is there before the first frame, without a loading view or a banner.
    EXPECT_EQ(game.state()["scene"], "SCENE_LOGO");
    EXPECT_NE(game.find("logo"), nullptr);
    EXPECT_EQ(VelkMainLayer::getInstance()->getUINode(), game.find("logo"));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(game.takeHostCalls(), Calls{"hideAdmobJNI"});
    EXPECT_EQ(game.state()["values"]["BannerVisible"], false);
    game.step(2.0f);
    EXPECT_EQ(game.takeHostCalls(), Calls{});
}

TEST(SceneSwitch, FollowsItsTimeline) {
    PlainSceneViews plain;
    auto map = testView(SCENE_MAP, "old");
    auto home = testView(SCENE_HOME, "new");
    GameHarness game;
    changeScene("SCENE_MAP");
    game.step(1.1f);
    ASSERT_NE(game.find("old"), nullptr);
    // A picture that only the cache holds goes when the switch purges.
    eng::TextureCache::instance().add("unused-by-anyone", eng::Image(4, 4));

    changeScene("SCENE_HOME");
    EXPECT_TRUE(loadingShown()) << "the loading view comes with the request";
    struct Checkpoint {
        int frame;
        bool oldView, newView, loading, cached;
    };
    const Checkpoint timeline[] = {
        {11, true, false, true, true},   {12, false, false, true, true},  {29, false, false, true, true},
        {30, false, false, true, false}, {59, false, false, true, false}, {60, false, true, true, false},
        {65, false, true, true, false},  {66, false, true, false, false},
    };
    int at = 0;
    for (const auto& c : timeline) {
        game.frames(c.frame - at);
        at = c.frame;
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        EXPECT_EQ(game.find("old") != nullptr, c.oldView);
        EXPECT_EQ(game.find("old.bg") != nullptr, c.oldView) << "the background goes with its view";
        EXPECT_EQ(game.find("new") != nullptr, c.newView);
        EXPECT_EQ(loadingShown(), c.loading);
        EXPECT_EQ(eng::TextureCache::instance().contains("unused-by-anyone"), c.cached);
    }
    EXPECT_EQ(VelkMainLayer::getInstance()->getUINode(), game.find("new"));
}

TEST(SceneSwitch, EachSceneAsksTheHostForItsBannerAndInterstitial) {
    PlainSceneViews plain;
    struct Visit {
        CURRENTSCENE scene;
        Calls calls;
        bool stars;
    };
    const Visit visits[] = {
        {SCENE_HOME, {"showAdmobJNI"}, true},
        {SCENE_MAP, {"showAdmobJNI", "showChartBoostJNI"}, false},
        {SCENE_MASK, {"showAdmobJNI", "showAdmobInterstitialAdJNI"}, false},
        {SCENE_PLAY, {"showAdmobJNI", "showAdmobInterstitialAdJNI"}, false},
        {SCENE_MAKEUP, {"showAdmobJNI", "showChartBoostJNI"}, false},
        {SCENE_DRESS, {"showAdmobJNI", "showAdmobInterstitialAdJNI"}, true},
        {SCENE_SHOW, {"showAdmobJNI"}, true},
        {SCENE_HOME, {"showAdmobJNI", "showChartBoostJNI"}, true},
        {SCENE_MAP, {"showAdmobJNI", "showChartBoostJNI"}, false},
    };
    GameHarness game;
    game.takeHostCalls();
    for (const auto& v : visits) {
        SCOPED_TRACE(std::string(sceneName(v.scene)));
        VelkScreenManager::getInstance()->changeScene(v.scene);
        EXPECT_FALSE(VelkEffectLayer::getInstance()->getIsScreenStar()) << "every switch turns the stars off";
        game.frames(59);
        EXPECT_EQ(game.takeHostCalls(), Calls{"hideAdmobJNI"});
        game.frames(1);
        EXPECT_EQ(game.takeHostCalls(), v.calls);
        EXPECT_EQ(VelkEffectLayer::getInstance()->getIsScreenStar(), v.stars);
        EXPECT_EQ(game.state()["values"]["BannerVisible"], true);
    }
    // The first title screen of a run starts the music; nothing restarts it later.
    EXPECT_EQ(game.sounds("music"), std::vector<std::string>{"sound/bg.mp3"});
    EXPECT_EQ(game.state()["values"]["FirstHome"], true);
}

TEST(SceneSwitch, ASecondRequestDuringASwitchWins) {
    PlainSceneViews plain;
    auto map = testView(SCENE_MAP, "map");
    auto mask = testView(SCENE_MASK, "mask");
    GameHarness game;
    changeScene("SCENE_MAP");
    game.step(0.5f);
    changeScene("SCENE_MASK");
    game.step(1.0f);
    EXPECT_EQ(game.find("map"), nullptr) << "the first switch's view is never built";
    EXPECT_NE(game.find("mask"), nullptr);
    EXPECT_EQ(game.hostCallCount("showAdmobJNI"), 1u);
    game.step(0.1f);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(game.state()["scene"], "SCENE_MASK");
}

TEST(SceneSwitch, AViewThatCannotBeBuiltLeavesTheSceneEmpty) {
    PlainSceneViews plain;
    ScopedSceneView failing(SCENE_MAP, [] { return eng::NodePtr{}; });
    auto home = testView(SCENE_HOME, "home");
    GameHarness game;
    changeScene("SCENE_HOME");
    game.step(1.1f);
    changeScene("SCENE_MAP");
    game.step(1.1f);
    EXPECT_EQ(VelkMainLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(VelkMainLayer::getInstance()->getUINode(), nullptr) << "the removed home view is not held";
    EXPECT_EQ(game.state()["scene"], "SCENE_MAP");
}

TEST(SceneSwitch, OverlaysOnTheMainLayerGoWithTheView) {
    PlainSceneViews plain;
    auto map = testView(SCENE_MAP, "map");
    GameHarness game;
    changeScene("SCENE_MAP");
    game.step(1.1f);
    auto overlay = TestView::create("overlay");
    VelkMainLayer::getInstance()->addChild(overlay);
    VelkEffectLayer::getInstance()->addChild(TestView::create("dialog"));
    EXPECT_EQ(game.state()["scene"], "SCENE_MAP") << "an overlay is not a scene";
    changeScene("SCENE_HOME");
    EXPECT_EQ(game.find("dialog"), nullptr) << "the effects layer is emptied at the request";
    game.step(0.2f);
    EXPECT_EQ(game.find("overlay"), nullptr);
}

TEST(StartUp, ASecondStartInTheSameProcessIsAFreshLaunch) {
    PlainSceneViews plain;
    GameHarness game;
    changeScene("SCENE_MAP");
    game.step(1.1f);
    VelkData::getInstance()->setMapMask(true);
    auto listeners = eng::Director::instance().getEventDispatcher().touchListenerCount();

    startGame();
    EXPECT_EQ(game.state()["scene"], "SCENE_LOGO");
    EXPECT_EQ(game.state()["values"]["MapMask"], false);
    EXPECT_EQ(game.scene().getChildrenCount(), 4u);
    EXPECT_EQ(eng::Director::instance().getEventDispatcher().touchListenerCount(), listeners);
}

}  // namespace
}  // namespace velk::test
