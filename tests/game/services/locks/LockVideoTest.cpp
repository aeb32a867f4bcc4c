// The reward-video exchange behind a locked tool: the failure dialog when no video is ready, the
// spinner while one plays, the unlock 0.5 s after the host reports it closed, and the close
// reports that find nothing to unlock.
#include "kit/tools/FixturePanel.h"

#include "TestView.h"
#include "minigames/VideoFailView.h"
#include "minigames/VideoLoadingView.h"
#include "nodes/ParticleSystem.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

using Events = std::vector<std::string>;

template <class T>
std::shared_ptr<T> inOverlay() {
    for (auto& child : VelkEffectLayer::getInstance()->getChildren())
        if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
    return nullptr;
}

size_t chimes(const GameHarness& game) {
    auto effects = game.sounds("effect");
    return static_cast<size_t>(std::count(effects.begin(), effects.end(), "lingling.mp3"));
}

class LockVideoTest : public ToolPanelTest {
protected:
    void SetUp() override {
        boot();
        goToPage(2);
        locked = tool("tool/tool2/kouhong_2");
        ASSERT_TRUE(VelkLockManager::getInstance()->getNodeIsLock(locked.get()));
        ASSERT_TRUE(locked->getChildByName("lock"));
        game->takeHostCalls();
        game->clearSounds();
    }
    void tapLocked() { game->tapAt(centre("tool/tool2/kouhong_2")); }
    void tapOtherTool() { game->tapAt(centre("tool/tool2/jiandao")); }
    bool isLocked() const { return VelkLockManager::getInstance()->getNodeIsLock(locked.get()); }

    eng::NodePtr locked;
};

TEST_F(LockVideoTest, WithNoVideoReadyOnlyTheFailDialogShows) {
    tapLocked();
    auto dialog = inOverlay<VideoFailView>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(game->hostCallCount("showRewardVideoJNI"), 0u);
    EXPECT_FALSE(VelkData::getInstance()->getOpenLock());

    panel->events.clear();
    tapOtherTool();
    EXPECT_EQ(panel->events, Events{}) << "the dialog keeps the screen behind it from being touched";
    EXPECT_TRUE(dialog->getParent());

    game->tap("ok");
    EXPECT_FALSE(dialog->getParent());
    EXPECT_TRUE(isLocked());
    EXPECT_TRUE(locked->getChildByName("lock"));
    tapOtherTool();
    EXPECT_EQ(panel->events, Events{"tap:jiandao"});
}

TEST_F(LockVideoTest, AClosedVideoUnlocksTheToolHalfASecondLater) {
    velk::onRewardVideoSuccess();
    tapLocked();
    auto spinner = inOverlay<VideoLoadingView>();
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->getName(), "video_loading");
    EXPECT_EQ(game->takeHostCalls(), Calls{"showRewardVideoJNI"});
    EXPECT_FALSE(VelkData::getInstance()->getRewardVideoSuccess()) << "each ready video is shown once";
    EXPECT_EQ(VelkData::getInstance()->getOpenLock(), locked);

    game->step(0.5f);
    EXPECT_NEAR(spinner->getChildren().back()->getRotation(), 90, 0.5f)
        << "half way to 180 in its first second";
    panel->events.clear();
    tapOtherTool();
    EXPECT_EQ(panel->events, Events{}) << "nothing can be touched while the video plays";

    velk::onRewardVideoClose();
    EXPECT_FALSE(spinner->getParent());
    game->frames(29);
    EXPECT_TRUE(isLocked());
    game->frames(1);
    EXPECT_FALSE(isLocked());
    EXPECT_FALSE(locked->getChildByName("lock"));
    EXPECT_EQ(chimes(*game), 2u) << "the burst's chime and one more, at the same moment";
    auto burst = inOverlay<eng::ParticleSystem>();
    ASSERT_TRUE(burst);
    EXPECT_VEC2_NEAR(burst->getPosition(), locked->getParent()->convertToWorldSpace(locked->getPosition()),
                     0.01f);
    EXPECT_FALSE(VelkData::getInstance()->getOpenLock());

    tapLocked();
    EXPECT_EQ(panel->events.back(), "tap:kouhong_2");
    EXPECT_FALSE(inOverlay<VideoFailView>()) << "an unlocked tool is just a tool";
}

TEST_F(LockVideoTest, AnExchangeStartedDuringTheWaitKeepsItsOwnTool) {
    auto second = tool("tool/tool2/kouhong_3");
    velk::onRewardVideoSuccess();
    tapLocked();
    velk::onRewardVideoClose();
    game->step(0.25f);
    velk::onRewardVideoSuccess();
    game->tapAt(centre("tool/tool2/kouhong_3"));
    ASSERT_EQ(VelkData::getInstance()->getOpenLock(), second);

    game->step(0.25f);
    EXPECT_FALSE(isLocked()) << "the first video opens the first tool";
    EXPECT_TRUE(VelkLockManager::getInstance()->getNodeIsLock(second.get()));
    EXPECT_EQ(VelkData::getInstance()->getOpenLock(), second) << "the second exchange is still under way";

    velk::onRewardVideoClose();
    game->step(0.5f);  // the unlock comes 0.5 s after the close
    EXPECT_FALSE(VelkLockManager::getInstance()->getNodeIsLock(second.get()));
    EXPECT_FALSE(VelkData::getInstance()->getOpenLock());
}

TEST_F(LockVideoTest, ACloseWithNothingRememberedOnlyRemovesTheSpinner) {
    velk::onRewardVideoSuccess();
    VelkLockManager::getInstance()->onClickNodeLock(nullptr);
    ASSERT_TRUE(inOverlay<VideoLoadingView>());
    velk::onRewardVideoClose();
    game->step(1.0f);
    EXPECT_FALSE(inOverlay<VideoLoadingView>());
    EXPECT_EQ(VelkLockManager::getInstance()->getLocks().size(), 134u);
    EXPECT_EQ(chimes(*game), 0u);
}

TEST_F(LockVideoTest, ACloseAfterTheToolsSceneIsGoneUnlocksNothing) {
    for (bool toolKeptAlive : {false, true}) {
        SCOPED_TRACE(toolKeptAlive ? "the tool still held" : "the tool destroyed");
        if (toolKeptAlive) SetUp();
        velk::onRewardVideoSuccess();
        tapLocked();
        ASSERT_TRUE(inOverlay<VideoLoadingView>());
        std::weak_ptr<eng::Node> watched = locked;
        if (!toolKeptAlive) locked.reset();
        panel.reset();
        ScopedSceneView elsewhere(SCENE_SHOW, [] { return TestView::create("elsewhere"); });
        changeScene("SCENE_SHOW");
        game->step(1.1f);
        EXPECT_EQ(watched.expired(), !toolKeptAlive);

        velk::onRewardVideoClose();
        game->step(1.0f);
        EXPECT_FALSE(inOverlay<VideoLoadingView>());
        EXPECT_FALSE(VelkData::getInstance()->getOpenLock());
        EXPECT_EQ(VelkLockManager::getInstance()->getLocks().size(), 134u);
        EXPECT_EQ(chimes(*game), 0u);
    }
}

}  // namespace
}  // namespace velk::test
