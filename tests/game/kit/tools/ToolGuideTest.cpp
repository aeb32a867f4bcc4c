// Guidance without words on a paging panel: the hand that shows the first use of a tool and comes
// back when the panel is left alone, never over a dialog; the arrows at the strip's sides and the
// page dots, which turn the page when tapped while a swipe begun on them still swipes.
#include "FixturePanel.h"

#include "kit/ModalDialogs.h"

namespace velk::test {
namespace {

using Events = std::vector<std::string>;

class ToolGuideTest : public ToolPanelTest {
protected:
    // The panel is built at 1.0 s and this boot leaves it at 1.8 s.
    void SetUp() override { boot(); }
    bool handShown() const { return panel->getGuide()->isHandShown(); }
    eng::NodePtr arrow(bool forward) const { return panel->getGuide()->getArrow(forward); }
    eng::Vec2 arrowCentre(bool forward) const {
        auto c = arrow(forward)->getWorldBoundingBox().center();
        return {std::round(c.x), std::round(c.y)};
    }
    eng::Vec2 dotCentre(int page) const {
        return panel->getPageDots()->getChildren()[page - 1]->getPosition();
    }
};

TEST_F(ToolGuideTest, TheHandTapsTheFirstFreeToolUntilTheChildTapsOneThenWaitsForIdleness) {
    game->step(0.6f);
    EXPECT_FALSE(handShown()) << "1.4 s after the panel was built";
    game->step(0.2f);
    ASSERT_TRUE(handShown()) << "1.6 s after the panel was built";
    auto hand = panel->getGuide()->getHand();
    EXPECT_VEC2_NEAR(hand->getParent()->convertToWorldSpace(hand->getPosition()), centre("tool/tool1/shuazi"),
                     1.0f)
        << "the first tool of the page that is no shadow";

    // A swipe that turns nothing hides the hand; it is back 1.5 s after the lift, as the child
    // has not used a tool yet.
    game->dragAt(at(650, 160), at(630, 160), 0.1f);
    EXPECT_FALSE(handShown());
    game->step(1.4f);
    EXPECT_FALSE(handShown());
    game->step(0.2f);
    EXPECT_TRUE(handShown());

    // A tap on a tool is what the hand showed: from now on it waits for 6 s of nothing.
    game->tapAt(centre("tool/tool1/pen"));
    EXPECT_FALSE(handShown());
    game->step(5.8f);
    EXPECT_FALSE(handShown());
    game->step(0.3f);
    EXPECT_TRUE(handShown());
}

TEST_F(ToolGuideTest, AHeldFingerKeepsTheHandAwayAndADialogHidesIt) {
    game->touchDown(at(650, 160));
    game->frames(1);
    game->step(3);
    EXPECT_FALSE(handShown()) << "the child is busy while a finger is down";
    game->touchUp(at(650, 160));
    game->frames(1);
    game->step(1.6f);
    ASSERT_TRUE(handShown());

    auto dialog = eng::Node::create();
    markModal(*dialog);
    VelkEffectLayer::getInstance()->addChild(dialog);
    game->frames(1);
    EXPECT_FALSE(handShown()) << "a dialog opened over the hand";
    game->step(8);
    EXPECT_FALSE(handShown()) << "never over a dialog";
    dialog->removeFromParent();
    game->step(1.6f);
    EXPECT_TRUE(handShown()) << "the dialog has gone";
}

TEST_F(ToolGuideTest, ArrowsShowWhereMorePagesLieAndWiggleThatWay) {
    struct Case {
        int page;
        bool next, previous;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{3, false, true}}) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        goToPage(c.page);
        EXPECT_EQ(arrow(true)->isVisible(), c.next);
        EXPECT_EQ(arrow(false)->isVisible(), c.previous);
    }
    // The right arrow, 72 points wide drawn at 0.7, sits 10 points right of the last dot (28
    // points wide at x 361, y 21) and nudges right, 12 points.
    goToPage(2);
    panel->onInitPage(true);  // the arrows start their wiggle anew, from rest
    const eng::Vec2 rest = arrowCentre(true);
    EXPECT_VEC2_NEAR(rest, (eng::Vec2{410, 21}), 1);
    EXPECT_VEC2_NEAR(arrowCentre(false), (eng::Vec2{228, 21}), 1)
        << "and the left one as far left of the first";
    game->step(0.35f);  // one way of a wiggle
    EXPECT_NEAR(arrowCentre(true).x - rest.x, 12, 1);
    game->step(0.35f);
    EXPECT_NEAR(arrowCentre(true).x, rest.x, 1);
}

TEST_F(ToolGuideTest, TappingAnArrowOrADotTurnsToItsPageAndASwipeBegunThereStillSwipes) {
    struct Case {
        const char* what;
        int from;
        bool onDot;  // else on an arrow
        int target;  // the dot's page, or +1 / -1 for the next / previous arrow
        float swipe;
        int to;
    };
    const Case cases[] = {
        {"the next arrow", 2, false, +1, 0, 3},
        {"the previous arrow", 3, false, -1, 0, 2},
        {"the third dot", 1, true, 3, 0, 3},
        {"the first dot", 3, true, 1, 0, 1},
        {"the dot of the page shown", 2, true, 2, 0, 2},
        {"a swipe left begun on the previous arrow", 2, false, -1, -150, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        goToPage(c.from);
        game->clearSounds();
        const eng::Vec2 start = c.onDot ? dotCentre(c.target) : arrowCentre(c.target > 0);
        game->touchDown(start);
        game->frames(1);
        game->touchMove(start + eng::Vec2{c.swipe, 0});
        game->frames(1);
        game->touchUp(start + eng::Vec2{c.swipe, 0});
        game->frames(1);
        game->step(0.2f);  // the strip snaps to a page in 0.2 s
        EXPECT_EQ(panel->getCurrentPage(), c.to);
        EXPECT_FLOAT_EQ(strip()->getPositionX(), static_cast<float>(1 - c.to) * 680);
        EXPECT_EQ(panel->events, c.to == c.from ? Events{} : Events{"page:" + std::to_string(c.to)});
        const bool answered = c.swipe == 0 && c.to != c.from;
        EXPECT_EQ(game->sounds("effect"),
                  answered ? std::vector<std::string>{"click_btn.mp3"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace velk::test
