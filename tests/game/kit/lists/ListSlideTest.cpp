// The panel's slides: out past the screen edge by the scaled width of "bg" (down by its height
// for a horizontal list) after 0.1 s, hidden 0.6 s after the call; back in 0.5 s, also during a
// slide out; and the intro scroll that opens at the far end and glides to the first item.
#include "FixtureList.h"

namespace velk::test {
namespace {

using ListSlideTest = ListTest;

TEST_F(ListSlideTest, HidingSlidesThePanelOutByItsBackgroundThenHidesIt) {
    struct Case {
        LIST_DIRECTION direction;
        eng::Vec2 travel;  // times the layout's scale
    };
    for (auto c : {Case{LIST_VERTICAL, {200, 0}}, Case{LIST_HORIZONTAL, {0, -800}}}) {
        SCOPED_TRACE(c.direction);
        boot({1080, 1920}, false);
        list->fill(c.direction);
        game->step(kIntroScroll);
        auto ui = list->getUINode();
        auto shown = list->getShownPosition();
        EXPECT_VEC2_NEAR(ui->getPosition(), shown, 1e-3f);
        float s = ui->getScaleX();

        list->onListVisible(false);
        game->step(0.1f);
        EXPECT_VEC2_NEAR(ui->getPosition(), shown, 1e-3f) << "it waits 0.1 s";
        game->step(0.25f);
        EXPECT_VEC2_NEAR(ui->getPosition(), shown + c.travel * (s * 0.5f), 1) << "half way";
        game->step(0.2f);
        EXPECT_TRUE(list->isVisible());
        game->step(0.05f);
        EXPECT_VEC2_NEAR(ui->getPosition(), shown + c.travel * s, 1e-2f);
        EXPECT_FALSE(list->isVisible());

        list->onListVisible(true);
        EXPECT_TRUE(list->isVisible());
        game->step(0.5f);
        EXPECT_VEC2_NEAR(ui->getPosition(), shown, 1e-2f);
    }
}

TEST_F(ListSlideTest, ShowingDuringTheSlideOutReturnsThePanelForGood) {
    boot();
    auto ui = list->getUINode();
    auto shown = list->getShownPosition();
    list->onListVisible(false);
    game->step(0.3f);
    EXPECT_GT(ui->getPosition().x, shown.x + 10);
    list->onListVisible(true);
    game->step(0.5f);
    EXPECT_VEC2_NEAR(ui->getPosition(), shown, 1e-2f);
    game->step(1.0f);
    EXPECT_TRUE(list->isVisible()) << "the stopped slide never hides it";
    EXPECT_VEC2_NEAR(ui->getPosition(), shown, 1e-2f);
}

TEST_F(ListSlideTest, TheIntroScrollGlidesFromTheFarEndToTheFirstItem) {
    struct Case {
        LIST_DIRECTION direction;
    };
    for (auto c : {Case{LIST_VERTICAL}, Case{LIST_HORIZONTAL}}) {
        SCOPED_TRACE(c.direction);
        boot(kDesignWindow, false);
        list->fill(c.direction);
        auto table = list->getTable();
        bool vertical = c.direction == LIST_VERTICAL;
        auto farEnd = vertical ? table->maxContentOffset() : table->minContentOffset();
        auto first = vertical ? table->minContentOffset() : table->maxContentOffset();
        ASSERT_GT((farEnd - first).length(), 100);
        EXPECT_VEC2_NEAR(table->getContentOffset(), farEnd, 1e-3f);
        game->step(0.25f);
        EXPECT_VEC2_NEAR(table->getContentOffset(), (farEnd + first) * 0.5f, 3);
        game->step(0.25f - GameHarness::kFrame);
        EXPECT_GT((table->getContentOffset() - first).length(), 0.1f) << "a frame before 0.5 s";
        game->frames(1);
        EXPECT_VEC2_NEAR(table->getContentOffset(), first, 1e-3f);
    }
}

}  // namespace
}  // namespace velk::test
