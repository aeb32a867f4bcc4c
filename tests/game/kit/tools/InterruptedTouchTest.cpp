// What a phone's touches do to the activities beyond one clean finger: the system cancelling a
// touch in the middle of a drag (a notification shade, a call), a second finger while a scene
// follows one, a scene left while a finger is still at work, and the two hint slips of a tool
// panel (a hop that outlives a locked tool's offer, a tool that comes back while in the hand).
#include "FixturePanel.h"
#include "PanelGestures.h"
#include "scenes/makeup/MakeupSession.h"
#include "scenes/mask/SpaSession.h"
#include "scenes/play/PlaySession.h"
#include "scenes/show/ShowView.h"
#include "services/sound/VelkSoundManager.h"

namespace velk::test {
namespace {

using Events = std::vector<std::string>;

bool looping(const std::string& sound) {
    for (const auto& loop : VelkSoundManager::getInstance()->getLoopEffects())
        if (loop.name == sound) return true;
    return false;
}

eng::NodePtr draggedCopy() {
    return VelkEffectLayer::getInstance()->getChildByTag(VelkEffectLayer::kDraggedToolTag);
}

// The map button answers and the map is built (it comes 1.0 s after the tap).
void expectMapAnswers(GameHarness& game) {
    game.tap("mainbtn_map");
    game.step(1.2f);
    EXPECT_EQ(game.state()["scene"], "SCENE_MAP");
}

// The kit on the tests' own panel.

TEST_F(ToolPanelTest, ACancelledPressNeitherTapsNorTurnsThePage) {
    boot();
    auto from = centre("tool/tool1/shuazi");
    game->touchDown(from);
    game->frames(1);
    game->touchMove(from - eng::Vec2{200, 0});
    game->frames(1);
    game->touchCancel(from - eng::Vec2{200, 0});
    game->step(kSnap + 0.1f);
    EXPECT_EQ(panel->events, Events{});
    EXPECT_EQ(panel->getCurrentPage(), 1);
    EXPECT_EQ(strip()->getPositionX(), 0) << "the strip that followed the finger is back on its page";
}

TEST_F(ToolPanelTest, ACancelledDragFliesItsCopyHomeWithoutADrop) {
    boot();
    auto shuazi = tool("tool/tool1/shuazi");
    auto from = centre("tool/tool1/shuazi");
    game->touchDown(from);
    game->frames(1);
    game->touchMove(from + eng::Vec2{0, 100});
    game->frames(1);
    ASSERT_NE(copy(), nullptr);
    game->touchCancel(from + eng::Vec2{0, 100});
    game->frames(1);
    EXPECT_EQ(panel->events, Events{"dragBegan:shuazi"}) << "no drag end, no drop";
    EXPECT_FALSE(shuazi->isVisible()) << "the tool waits for its copy";
    game->step(kFlyBack);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_TRUE(shuazi->isVisible());
    // The overlay swallows nothing any more: the next touch reaches the panel.
    game->tapAt(centre("tool/tool1/shuazi"));
    EXPECT_EQ(panel->events, (Events{"dragBegan:shuazi", "tap:shuazi"}));
}

TEST_F(ToolPanelTest, ASecondFingerIsIgnoredWhileTheFirstIsFollowed) {
    boot();
    auto first = centre("tool/tool1/shuazi");
    auto second = at(260, 60);  // the "mao" tool
    game->touchDown(first, 0);
    game->frames(1);
    game->touchDown(second, 1);
    game->frames(1);
    game->touchMove(second + eng::Vec2{0, 100}, 1);
    game->frames(1);
    EXPECT_EQ(copy(), nullptr) << "the second finger pulls nothing up";
    game->touchUp(second + eng::Vec2{0, 100}, 1);
    game->frames(1);
    game->touchUp(first, 0);
    game->frames(1);
    EXPECT_EQ(panel->events, Events{"tap:shuazi"});
    // Once the first finger is up, the next finger is followed.
    game->tapAt(second, 1);
    EXPECT_EQ(panel->events, (Events{"tap:shuazi", "tap:mao"}));
}

TEST_F(ToolPanelTest, AFingerLiftedUnheardIsNotFollowedForEver) {
    boot();
    auto first = centre("tool/tool1/shuazi");
    game->touchDown(first, 0);
    game->frames(1);
    panel->pause();  // a paused panel hears nothing, its finger's lift included
    game->touchUp(first, 0);
    game->frames(1);
    panel->resume();
    game->tapAt(at(260, 60), 1);
    EXPECT_EQ(panel->events, Events{"tap:mao"});
}

// The activities.

TEST(InterruptedTouch, ACancelledToolDragEndsItsLoopFliesHomeAndLeavesTheMapButtonWorking) {
    {
        PlaySession play;
        play.turnTo(2);
        auto mop = play.tool("tool/tool2/tuoba");
        play.pickUp(mop);
        play.moveTo(GameHarness::centreOf(*play.room("canzha_0")));
        ASSERT_TRUE(looping("saoba.mp3"));
        play.game.touchCancel(play.finger);
        play.game.step(0.6f);
        EXPECT_FALSE(looping("saoba.mp3"));
        EXPECT_EQ(draggedCopy(), nullptr);
        EXPECT_TRUE(mop->isVisible());
        EXPECT_EQ(play.tool("bg")->getPosition(), play.panel()->getPanelBgHome()) << "the panel is back";
        expectMapAnswers(play.game);
    }
    {
        SpaSession spa;
        spa.chooseCat();
        spa.goToPage(3);
        spa.pickUp("tool/tool3/pentou");
        spa.workOver(spa.cat("mao"), 3);
        ASSERT_TRUE(looping("pentou.mp3"));
        spa.game.touchCancel(spa.finger);
        spa.game.step(0.6f);
        EXPECT_FALSE(looping("pentou.mp3"));
        EXPECT_EQ(draggedCopy(), nullptr);
        EXPECT_TRUE(spa.tool("tool/tool3/pentou")->isVisible());
        expectMapAnswers(spa.game);
    }
    {
        MakeupSession makeup;
        makeup.game.step(0.5f);
        makeup.pickUp("tool/tool1/yanxianbi");
        makeup.strokeOver(makeup.face("yanxian"), {0.5f});
        makeup.game.touchCancel(makeup.finger);
        makeup.game.step(0.6f);
        EXPECT_EQ(draggedCopy(), nullptr);
        EXPECT_TRUE(makeup.tool("tool/tool1/yanxianbi")->isVisible());
        EXPECT_TRUE(VelkDrawManager::getInstance()->getSourceCache().empty()) << "the stroke ended";
        expectMapAnswers(makeup.game);
    }
}

TEST(InterruptedTouch, LeavingMakeupMidStrokeBringsNoLashesIntoTheNextVisit) {
    const std::string canvas = "3/zb/yanjiemao0.png";
    MakeupSession makeup;
    makeup.goToPage(3);
    makeup.unlockByVideo("tool/tool3/jiemaoshua2");
    auto* data = VelkData::getInstance();
    data->setJieMao1(3);
    data->setJieMao2(1);
    makeup.paint("tool/tool3/jiemaoshua1", "yanjiemao", {0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
    ASSERT_GT(MakeupSession::paintedFrom(canvas, "3/zb/yanjiemao1_3.png"), 100);

    // One finger rests on the map button while another strokes the second lash brush.
    auto mapButton = GameHarness::centreOf(*makeup.game.node("mainbtn_map"));
    makeup.game.touchDown(mapButton, 5);
    makeup.game.frames(1);
    makeup.pickUp("tool/tool3/jiemaoshua2");
    makeup.strokeOver(makeup.face("yanjiemao"), {0.2f});
    makeup.game.touchUp(mapButton, 5);
    makeup.game.step(1.2f);
    ASSERT_EQ(makeup.game.state()["scene"], "SCENE_MAP");
    EXPECT_FALSE(looping("shua.mp3"));

    changeScene("SCENE_MAKEUP");
    makeup.game.step(2.0f);
    makeup.goToPage(3);
    EXPECT_EQ(MakeupSession::paintedFrom(canvas, "3/zb/yanjiemao1_3.png"), 0) << "a clean layer";
    makeup.paint("tool/tool3/jiemaoshua2", "yanjiemao", {0.1f, 0.2f, 0.3f});
    EXPECT_GT(MakeupSession::paintedFrom(canvas, "3/zb/yanjiemao2_1.png"), 30);
    EXPECT_EQ(MakeupSession::paintedFrom(canvas, "3/zb/yanjiemao1_3.png"), 0)
        << "the first brush's lashes of the last visit came back";
}

TEST(InterruptedTouch, TheShowsCatFollowsOneFinger) {
    GameHarness game;
    changeScene("SCENE_SHOW");
    game.step(1.2f);
    auto cat = game.node("cat");
    const eng::Vec2 home = cat->getPosition();
    const eng::Vec2 centre = GameHarness::centreOf(*cat);
    game.touchDown(centre, 0);
    game.frames(1);
    game.touchDown(centre + eng::Vec2{20, 20}, 1);
    game.frames(1);
    game.touchMove(centre + eng::Vec2{115, 20}, 1);
    game.frames(1);
    EXPECT_EQ(cat->getPosition(), home) << "the second finger does not carry the cat";
    game.touchUp(centre + eng::Vec2{115, 20}, 1);
    game.frames(1);
    game.touchMove(centre + eng::Vec2{40, 0}, 0);
    game.frames(1);
    EXPECT_NE(cat->getPosition(), home) << "the first finger still does";
    const float facing = cat->getScaleX();
    game.touchCancel(centre, 0);
    game.frames(1);
    EXPECT_EQ(cat->getScaleX(), facing) << "a cancel back at the start is no tap";
}

TEST(InterruptedTouch, TappingALockedToolStopsTheHintHopFirst) {
    MakeupSession makeup;
    makeup.game.step(0.5f);
    makeup.goToPage(3);
    auto brush = makeup.tool("tool/tool3/jiemaoshua1");
    const eng::Vec2 home = brush->getPosition();
    makeup.game.tap("tool/tool3/jiemaoshuahe1");
    makeup.game.step(1.0f);
    makeup.choose(3);
    makeup.game.step(2.1f);
    ASSERT_GT(brush->getNumberOfRunningActions(), 0u) << "the brush hops to show where to go";
    makeup.game.tap("tool/tool3/jiemaoshua2");  // locked: the video's offer
    EXPECT_EQ(brush->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(brush->getPosition(), home);
}

TEST(InterruptedTouch, AToolInTheHandStaysHiddenWhenAnotherTapsPageComesBack) {
    SpaSession spa;
    spa.chooseCat();
    spa.goToPage(2);
    // The second shampoo is locked at first: a video opens it.
    onRewardVideoSuccess();
    spa.tapNode(spa.tool("tool/tool2/xifaye2"));
    onRewardVideoClose();
    spa.game.step(0.7f);
    spa.tapNode(spa.tool("tool/tool2/xifaye1"));  // hops; its page comes back 0.5 s later
    spa.pickUp("tool/tool2/xifaye2");
    spa.game.step(0.6f);
    ASSERT_NE(draggedCopy(), nullptr);
    EXPECT_FALSE(spa.tool("tool/tool2/xifaye2")->isVisible()) << "its copy is in the hand";
    EXPECT_TRUE(spa.tool("tool/tool2/xifaye1")->isVisible());
    spa.drop();
    spa.game.step(0.6f);
    EXPECT_TRUE(spa.tool("tool/tool2/xifaye2")->isVisible());
}

}  // namespace
}  // namespace velk::test
