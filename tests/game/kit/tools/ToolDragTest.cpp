// Dragging a tool's copy: where the copy and its trail live, what happens to the source and its
// shadow, the fly-back's timing, the second finger the overlay swallows meanwhile, the sound
// throttle, and the shadow and home-position bookkeeping after a tool is used.
#include <algorithm>

#include "FixturePanel.h"

#include "actions/Actions.h"
#include "kit/VelkScreenManager.h"
#include "nodes/MotionStreak.h"
#include "nodes/Sprite.h"

namespace velk::test {
namespace {

using Events = std::vector<std::string>;

// The shadow of tag `tag` on page 1.
eng::NodePtr shadowOf(const eng::Node& page, int tag) {
    for (auto& child : page.getChildren())
        if (child->getName() == "yingzi" && child->getTag() == tag) return child;
    return nullptr;
}

class ToolDragTest : public ToolPanelTest {
protected:
    // Presses shuazi and pulls it up into a drag; the finger stays down.
    eng::Vec2 pickUpShuazi(FixturePanel::Options options) {
        boot(options, {1080, 1920});
        page = tool("tool/tool1");
        auto from = centre("tool/tool1/shuazi");
        game->touchDown(from);
        game->frames(1);
        game->touchMove(from + eng::Vec2{0, 120});
        game->frames(1);
        return from + eng::Vec2{0, 120};
    }
    void lift(eng::Vec2 at) {
        game->touchUp(at);
        game->frames(1);
    }

    eng::NodePtr page;
};

TEST_F(ToolDragTest, TheCopyAndItsTrailFollowTheFingerInTheOverlay) {
    auto finger = pickUpShuazi({.trail = true});
    float small = VelkScreenManager::getScreenSmallScale();
    auto dragged = copy();
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->getParent(), VelkEffectLayer::getInstance());
    EXPECT_FLOAT_EQ(dragged->getScaleX(), 1.28f * small);
    EXPECT_VEC2_NEAR(dragged->getPosition(), finger, 0.01f);
    EXPECT_TRUE(tool("tool/tool1/shuazi")->isVisible()) << "with a trail the source keeps its place";
    EXPECT_FALSE(shadowOf(*page, 1)->isVisible()) << "its own shadow hides";
    EXPECT_TRUE(shadowOf(*page, 2)->isVisible()) << "other tools keep theirs";

    auto streak = panel->getStreak();
    ASSERT_TRUE(streak);
    EXPECT_EQ(streak->getParent(), VelkEffectLayer::getInstance());
    EXPECT_EQ(streak->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(streak->getStrokeWidth(), 10 * small);
    EXPECT_FLOAT_EQ(streak->getFadeTime(), 1);

    finger += eng::Vec2{150, 300};
    game->touchMove(finger);
    game->frames(1);
    EXPECT_VEC2_NEAR(dragged->getPosition(), finger, 0.01f);
    EXPECT_VEC2_NEAR(streak->getPosition(), finger, 0.01f);
    EXPECT_EQ(panel->moves, 1);

    lift(finger);
    EXPECT_EQ(panel->events, (Events{"dragBegan:shuazi", "dragEnded", "dropped"}));
    EXPECT_EQ(streak->getParent(), nullptr) << "the trail ends with the drop";
    EXPECT_FALSE(panel->getStreak());
}

TEST_F(ToolDragTest, ACopyFlyingHomeWhenItsPanelGoesRemovesItself) {
    auto finger = pickUpShuazi({});
    lift(finger);
    ASSERT_TRUE(copy()) << "flying home";
    panel->removeFromParent();
    panel.reset();
    game->step(0.5f);
    EXPECT_FALSE(copy()) << "left behind, it would swallow every later touch";
}

TEST_F(ToolDragTest, TheCopyFliesHomeInHalfASecond) {
    struct Case {
        FixturePanel::Drop drop;
        bool sourceShownDuringFlight;
    };
    for (auto c :
         {Case{FixturePanel::Drop::FlyBack, true}, Case{FixturePanel::Drop::FlyBackKeepHidden, false}}) {
        auto finger = pickUpShuazi({.drop = c.drop});
        auto source = tool("tool/tool1/shuazi");
        lift(finger + eng::Vec2{200, 400});
        game->frames(29);
        ASSERT_TRUE(copy()) << "still flying after 29 frames";
        EXPECT_EQ(source->isVisible(), c.sourceShownDuringFlight);
        EXPECT_FALSE(shadowOf(*page, 1)->isVisible());
        game->frames(1);
        EXPECT_FALSE(copy()) << "landed after 0.5 s";
        EXPECT_TRUE(source->isVisible());
        EXPECT_TRUE(shadowOf(*page, 1)->isVisible());
        EXPECT_FALSE(panel->getDropNode());
    }
}

TEST_F(ToolDragTest, ACopyLandsOnItsToolsHomeAndADropInPlaceEndsAtOnce) {
    auto finger = pickUpShuazi({});
    auto source = tool("tool/tool1/shuazi");
    auto home = source->getParent()->convertToWorldSpace(source->getPosition());
    auto dragged = copy();
    lift(finger);
    game->frames(15);
    EXPECT_VEC2_NEAR(dragged->getPosition(), (finger + home) / 2, 0.5f);  // half way home after 0.25 s

    finger = pickUpShuazi({.drop = FixturePanel::Drop::RemoveInPlace});
    lift(finger);
    EXPECT_FALSE(copy());
    EXPECT_TRUE(tool("tool/tool1/shuazi")->isVisible());
    EXPECT_TRUE(shadowOf(*page, 1)->isVisible());
}

TEST_F(ToolDragTest, WithoutAPictureTheCopyShowsTheToolsOwnTexture) {
    boot({.picture = ""});
    auto pull = [&](const char* path) {
        auto from = centre(path);
        game->touchDown(from);
        game->frames(1);
        game->touchMove(from + eng::Vec2{0, 80});
        game->frames(1);
        return from + eng::Vec2{0, 80};
    };
    auto finger = pull("tool/tool1/xing");
    auto dragged = std::dynamic_pointer_cast<eng::Sprite>(copy());
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->getTexture(),
              std::dynamic_pointer_cast<eng::Sprite>(tool("tool/tool1/xing"))->getTexture());
    lift(finger);
    game->step(kFlyBack);

    // A tool that is no sprite has no texture to copy: the drag goes on with an empty copy.
    finger = pull("tool/tool1/shuazi");
    EXPECT_TRUE(copy());
    auto problems = game->problems();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](auto& p) {
        return p.find("\"shuazi\" is not one") != std::string::npos;
    })) << testing::PrintToString(problems);
    lift(finger);
    game->step(kFlyBack);
    EXPECT_FALSE(copy());
}

TEST_F(ToolDragTest, ASecondFingerIsSwallowedWhileACopyExists) {
    auto finger = pickUpShuazi({});
    auto other = centre("tool/tool1/pen");
    game->tapAt(other, 1);
    EXPECT_EQ(panel->events, Events{"dragBegan:shuazi"});

    lift(finger);
    game->step(kFlyBack);
    ASSERT_FALSE(copy());
    game->tapAt(other, 1);
    EXPECT_EQ(panel->events.back(), "tap:pen") << "once the copy is home, touches reach the panel again";
}

TEST_F(ToolPanelTest, ThrottledSoundsPlayAtMostOncePerHalfSecond) {
    boot();
    game->clearSounds();
    auto played = [&] { return game->sounds("effect").size(); };
    panel->onPlayEffect("pengzhuang.mp3");
    EXPECT_EQ(played(), 1u) << "the first one plays at once";
    game->frames(27);  // nine 0.05 s ticks
    panel->onPlayEffect("pengzhuang.mp3");
    EXPECT_EQ(played(), 1u);
    game->frames(3);  // the tenth
    panel->onPlayEffect("pengzhuang.mp3");
    EXPECT_EQ(played(), 2u);
    panel->onPlayEffect("xingxing.mp3");
    EXPECT_EQ(played(), 2u) << "the throttle is shared by every sound of the panel";
}

TEST_F(ToolPanelTest, StoppingHintsPutsToolsBackHome) {
    boot();
    auto pen = tool("tool/tool1/pen"), mao = tool("tool/tool1/mao");
    auto penHome = pen->getPosition(), maoHome = mao->getPosition();
    pen->runAction(eng::act::repeatForever(eng::act::jumpBy(0.5f, {0, 0}, 30, 1)));
    mao->setPosition(maoHome + eng::Vec2{0, 50});
    auto shadow = shadowOf(*tool("tool/tool1"), 2);
    shadow->setVisible(false);
    game->step(0.1f);
    ASSERT_NE(pen->getPosition(), penHome);

    panel->onStopJumpTool();
    EXPECT_EQ(pen->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pen->getPosition(), penHome);
    EXPECT_EQ(mao->getPosition(), maoHome);
    EXPECT_TRUE(shadow->isVisible());
}

TEST_F(ToolPanelTest, AShadowStaysHiddenWhileItsToolIsOutOfThePanel) {
    boot();
    auto page = tool("tool/tool1");
    tool("tool/tool1/shuazi")->setVisible(false);  // laid somewhere, away from its place
    for (int tag : {1, 2}) shadowOf(*page, tag)->setVisible(false);

    panel->onStopJumpTool();
    EXPECT_FALSE(shadowOf(*page, 1)->isVisible()) << "no grey shadow in an empty slot";
    EXPECT_TRUE(shadowOf(*page, 2)->isVisible()) << "a tool in its place gets its shadow back";

    tool("tool/tool1/shuazi")->setVisible(true);
    VelkDropView::setToolShadowVisible(*tool("tool/tool1/shuazi"), true);
    EXPECT_TRUE(shadowOf(*page, 1)->isVisible()) << "a tool brought back brings its shadow";
}

TEST_F(ToolPanelTest, APanelsOwnPartsKeepTheirStateWhenItsPageComesBack) {
    boot();
    auto page = tool("tool/tool1");
    auto lid = tool("tool/tool1/gaizi"), star = tool("tool/tool1/xing");
    panel->setKeepVisibility({"gaizi"});
    panel->setBoxShadows({{"tool/tool1/gaizi", "tool/tool1/xing"}});
    for (const auto& box : {true, false}) {
        SCOPED_TRACE(box ? "box shown" : "box hidden");
        lid->setVisible(box);
        star->setVisible(!box);
        tool("tool/tool1/pen")->setVisible(false);
        panel->onYingzi(tool("tool/tool1/shuazi").get(), true);
        game->step(0.5f);
        EXPECT_TRUE(tool("tool/tool1/pen")->isVisible()) << "the rest of the page comes back";
        EXPECT_EQ(lid->isVisible(), box) << "a part the panel keeps stays as it was";
        EXPECT_EQ(star->isVisible(), box) << "the box's shadow follows the box";
    }
}

TEST_F(ToolPanelTest, ShadowsAfterAToolIsUsedInPlace) {
    boot();
    auto page = tool("tool/tool1");
    auto shuazi = tool("tool/tool1/shuazi");
    for (int tag : {1, 2}) shadowOf(*page, tag)->setVisible(false);

    panel->onYingzi(shuazi.get(), false);
    EXPECT_FALSE(shadowOf(*page, 1)->isVisible()) << "the used tool's own shadow ends hidden";
    EXPECT_TRUE(shadowOf(*page, 2)->isVisible()) << "every other shadow is shown";

    shuazi->setVisible(false);
    panel->onYingzi(shuazi.get(), true);
    EXPECT_FALSE(shadowOf(*page, 1)->isVisible());
    game->frames(29);
    EXPECT_FALSE(shuazi->isVisible());
    game->frames(1);
    EXPECT_TRUE(shuazi->isVisible()) << "the page comes back after 0.5 s";
    EXPECT_TRUE(shadowOf(*page, 1)->isVisible());
}

}  // namespace
}  // namespace velk::test
