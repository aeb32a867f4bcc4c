// Paging of a multi-page tool panel: the slide-in, swipes and snaps, the strip following the
// finger, the page dots, and the buttons that hide and show the whole panel.
#include "FixturePanel.h"

#include "nodes/Sprite.h"

namespace velk::test {
namespace {

using Events = std::vector<std::string>;

std::vector<std::string> dotPictures(const eng::Node& dots) {
    std::vector<std::string> pictures;
    for (auto& dot : dots.getChildren())
        pictures.push_back(std::dynamic_pointer_cast<eng::Sprite>(dot)->getPictureName());
    return pictures;
}

TEST_F(ToolPanelTest, ThePanelSlidesInFromItsLastPage) {
    boot({}, kDesignWindow, false);
    // Three pages: the strip starts at (1 - 3) x 680 and reaches page 1 in 0.7 s.
    EXPECT_FLOAT_EQ(strip()->getPositionX(), -1360);
    game->step(0.35f);
    EXPECT_NEAR(strip()->getPositionX(), -680, 1);
    game->step(0.35f - GameHarness::kFrame);
    EXPECT_LT(strip()->getPositionX(), -1) << "a frame before 0.7 s";
    game->frames(1);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);

    auto dots = panel->getPageDots();
    ASSERT_TRUE(dots);
    EXPECT_EQ(dotPictures(*dots),
              (std::vector<std::string>{"common/page_c.png", "common/page_n.png", "common/page_n.png"}));
    // 28-pixel dots, 1.5 dot widths apart, the row centred; each 0.75 of its height up.
    EXPECT_VEC2_NEAR(dots->getChildren()[0]->getPosition(), (eng::Vec2{277, 21}), 0.01f);
    EXPECT_VEC2_NEAR(dots->getChildren()[2]->getPosition(), (eng::Vec2{361, 21}), 0.01f);
    EXPECT_EQ(panel->events, Events{}) << "the first page needs no refresh";
}

TEST_F(ToolPanelTest, ASwipeLongerThanASeventhOfTheWindowTurnsThePage) {
    boot();
    struct Case {
        int from;
        float swipe;  // the window is 680 wide: a seventh is 97.1 pixels
        int to;
    };
    const Case cases[] = {{1, -150, 2}, {1, -98, 2},  {1, -97, 1},  {1, 150, 1},
                          {2, 150, 1},  {2, -150, 3}, {3, -150, 3}, {3, 97, 3}};
    for (const auto& c : cases) {
        goToPage(c.from);
        std::string what = "from page " + std::to_string(c.from) + " by " + std::to_string(c.swipe);
        auto start = at(650, 160);
        game->touchDown(start);
        game->frames(1);
        game->touchMove(start + eng::Vec2{c.swipe, 0});
        game->frames(1);
        EXPECT_FLOAT_EQ(strip()->getPositionX(), c.swipe - static_cast<float>(c.from - 1) * 680) << what;
        game->touchUp(start + eng::Vec2{c.swipe, 0});
        game->frames(1);
        // The snap takes 0.2 s.
        game->step(0.2f - GameHarness::kFrame);
        EXPECT_NE(strip()->getPositionX(), static_cast<float>(1 - c.to) * 680) << what << ", a frame before";
        game->frames(1);
        EXPECT_EQ(panel->getCurrentPage(), c.to) << what;
        EXPECT_FLOAT_EQ(strip()->getPositionX(), static_cast<float>(1 - c.to) * 680) << what;
        EXPECT_EQ(panel->events, c.to == c.from ? Events{} : Events{"page:" + std::to_string(c.to)}) << what;
        EXPECT_EQ(dotPictures(*panel->getPageDots())[static_cast<size_t>(c.to - 1)], "common/page_c.png")
            << what;
    }
}

TEST_F(ToolPanelTest, TheStripSnapsBackWhenADragBegins) {
    boot();
    auto from = centre("tool/tool1/shuazi");
    game->touchDown(from);
    game->frames(1);
    game->touchMove(from + eng::Vec2{40, 0});
    game->frames(1);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), 40);
    game->touchMove(from + eng::Vec2{40, 80});
    game->frames(1);
    ASSERT_EQ(panel->events, Events{"dragBegan:shuazi"});
    game->step(0.2f - GameHarness::kFrame);
    EXPECT_GT(strip()->getPositionX(), 0) << "a frame before the 0.2 s snap ends";
    game->frames(1);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);
    game->touchMove(from + eng::Vec2{-200, 120});
    game->frames(1);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), 0) << "a dragged tool no longer moves the strip";
}

TEST_F(ToolPanelTest, TheHideAndShowButtonsSlideThePanelAway) {
    boot();
    auto off = tool("tooloff"), on = tool("toolon"), bg = tool("bg");
    // Hiding: the strip and "bg" go down by the height of "bg" (179) over 0.5 s, and "toolon"
    // shows after 0.5 s. The tap's last frame is the first of those 0.5 s.
    game->tapAt(centre("tooloff"));
    EXPECT_FALSE(off->isVisible());
    EXPECT_FALSE(panel->getPageDots()->isVisible());
    game->step(0.5f - 2 * GameHarness::kFrame);
    EXPECT_GT(strip()->getPositionY(), -179);
    EXPECT_GT(bg->getPositionY(), -179);
    EXPECT_FALSE(on->isVisible());
    game->frames(1);
    EXPECT_FLOAT_EQ(strip()->getPositionY(), -179);
    EXPECT_FLOAT_EQ(bg->getPositionY(), -179);
    EXPECT_TRUE(on->isVisible());

    // Showing: back to y 0 and "bg" to 89.5 over 0.5 s; "tooloff" and the dots show after 0.5 s.
    game->tapAt(centre("toolon"));
    EXPECT_FALSE(on->isVisible());
    game->step(0.5f - 2 * GameHarness::kFrame);
    EXPECT_LT(strip()->getPositionY(), 0);
    EXPECT_LT(bg->getPositionY(), 89.5f);
    EXPECT_FALSE(off->isVisible());
    game->frames(1);
    EXPECT_FLOAT_EQ(strip()->getPositionY(), 0);
    EXPECT_FLOAT_EQ(bg->getPositionY(), 89.5f);
    EXPECT_TRUE(off->isVisible());
    EXPECT_TRUE(panel->getPageDots()->isVisible());
    EXPECT_EQ(panel->events, Events{}) << "the panel's own buttons are no tools";
}

}  // namespace
}  // namespace velk::test
