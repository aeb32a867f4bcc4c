// Touches on a list: ahead of the scene's views, a tap that selects and tints the item, a locked
// item that only opens the unlock offer, the sideways pull-out (more than 60 points, never for a
// locked item, one numbered -1, or a list that does not allow it), scrolling otherwise, and the
// last tap location the dress-up flights start from.
#include <algorithm>

#include "FixtureList.h"

#include "TestView.h"
#include "kit/VelkEffectLayer.h"
#include "minigames/VideoFailView.h"
#include "nodes/Sprite.h"

namespace velk::test {
namespace {

using Events = std::vector<std::string>;
using ListTouchTest = ListTest;

constexpr eng::Color3B kGrey{166, 166, 166};

eng::NodePtr draggedCopy() {
    return VelkEffectLayer::getInstance()->getChildByTag(VelkEffectLayer::kDraggedToolTag);
}

bool failDialogShown() {
    for (auto& child : VelkEffectLayer::getInstance()->getChildren())
        if (std::dynamic_pointer_cast<VideoFailView>(child)) return true;
    return false;
}

// Whether the icon wears the chosen mark, a picture as wide as the icon's longer side round it.
bool marked(const VelkListIconView& icon) {
    auto mark = std::dynamic_pointer_cast<eng::Sprite>(icon.getChildByName("chosen"));
    if (!mark || !mark->isVisible()) return false;
    EXPECT_EQ(mark->getPictureName(), "common/chosen_mark.png");
    const auto size = icon.getContentSize();
    EXPECT_NEAR(mark->getContentSize().width * mark->getScaleX(), std::max(size.width, size.height), 0.01f);
    return true;
}

TEST_F(ListTouchTest, ATapChoosesTheItemAndTintsAndMarksItAlone) {
    boot();
    game->tapAt(centreOf(0));
    EXPECT_EQ(list->icon(0)->clicks, 1);
    EXPECT_EQ(tintOf(0), kGrey);
    EXPECT_TRUE(marked(*list->icon(0)));
    for (int i : {1, 2, 3, 4, 5}) {
        EXPECT_EQ(tintOf(i), eng::Color3B::white()) << i;
        EXPECT_FALSE(marked(*list->icon(i))) << i;
    }
    EXPECT_VEC2_NEAR(list->getLastTapLocation(), centreOf(0), 1e-3f);

    game->tapAt(centreOf(1));
    EXPECT_EQ(list->icon(1)->clicks, 1) << "an item numbered -1 can be chosen";
    EXPECT_EQ(tintOf(1), kGrey);
    EXPECT_EQ(tintOf(0), eng::Color3B::white());
    EXPECT_TRUE(marked(*list->icon(1)));
    EXPECT_FALSE(marked(*list->icon(0))) << "the mark moved on";
    EXPECT_TRUE(list->events.empty());
}

TEST_F(ListTouchTest, ALockedItemOnlyOpensTheUnlockOffer) {
    boot();
    auto locked = list->icon(2);
    ASSERT_TRUE(locked->getIsLock());
    ASSERT_TRUE(locked->getChildByName("lock")) << "the padlock came with the picture";
    EXPECT_FALSE(list->icon(4)->getIsLock());

    game->tapAt(centreOf(0));
    game->tapAt(centreOf(2));
    EXPECT_EQ(locked->clicks, 0);
    EXPECT_TRUE(failDialogShown()) << "no video is ready: the offer says so";
    EXPECT_EQ(tintOf(0), kGrey) << "the choice stays";
    EXPECT_EQ(tintOf(2), eng::Color3B::white());
}

TEST_F(ListTouchTest, APullOutStartsPastSixtyPointsSidewaysFromAnItemThatMayLeave) {
    struct Case {
        const char* what;
        int icon;
        eng::Vec2 travel;
        bool droppable;
        bool pulled;
    };
    const Case cases[] = {
        {"exactly 60 points", 0, {-60, 0}, true, false},
        {"61 points to the left", 0, {-61, 0}, true, true},
        {"61 points to the right", 0, {61, 0}, true, true},
        {"a locked item", 2, {-100, 0}, true, false},
        {"an item numbered -1", 1, {-100, 0}, true, false},
        {"a list whose items stay", 0, {-100, 0}, false, false},
        {"upwards in a vertical list", 0, {0, 100}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boot();
        list->setIsDroped(c.droppable);
        pressAndMove(c.icon, c.travel);
        EXPECT_EQ(list->isPullingOut(), c.pulled);
        EXPECT_EQ(static_cast<bool>(draggedCopy()), c.pulled);
        lift();
        Events expected;
        if (c.pulled) expected = {"began:0", "ended:0"};
        EXPECT_EQ(list->events, expected);
        EXPECT_EQ(list->icon(c.icon)->clicks, 0) << "a finger that travelled taps nothing";
    }
}

TEST_F(ListTouchTest, APulledOutItemFollowsTheFingerAndTheTableStaysPut) {
    boot();
    auto table = list->getTable();
    auto offset = table->getContentOffset();
    pressAndMove(0, {-80, 0});
    auto copy = draggedCopy();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(list->icon(0)->isVisible()) << "the item leaves its cell while dragged";

    finger += eng::Vec2{-150, 200};
    game->touchMove(finger);
    game->frames(1);
    EXPECT_VEC2_NEAR(copy->getPosition(), finger, 0.01f);
    EXPECT_VEC2_NEAR(table->getContentOffset(), offset, 1e-3f) << "the drag does not scroll";
    lift();
    game->step(0.5f);
    EXPECT_EQ(list->events, (Events{"began:0", "moved", "ended:0"}));
    EXPECT_FALSE(copy->getParent());
    EXPECT_TRUE(list->icon(0)->isVisible());
    EXPECT_VEC2_NEAR(table->getContentOffset(), offset, 1e-3f);
    EXPECT_EQ(list->icon(0)->clicks, 0);
}

TEST_F(ListTouchTest, AVerticalMoveScrollsTheList) {
    boot();
    auto table = list->getTable();
    float before = table->getContentOffset().y;
    pressAndMove(0, {0, 30});
    game->touchMove(finger + eng::Vec2{0, 100});
    game->frames(1);
    EXPECT_NEAR(table->getContentOffset().y, before + 130, 0.5f);
    finger += eng::Vec2{0, 100};
    lift();
    EXPECT_FALSE(list->isPullingOut());
    EXPECT_EQ(list->icon(0)->clicks, 0);
}

TEST_F(ListTouchTest, TheListHearsTouchesAheadOfTheSceneAndLetsOthersThrough) {
    boot();
    // A view that takes every touch, drawn over the list.
    auto cover = TestView::create({.name = "cover", .takesTouches = true, .area = {0, 0, 680, 1024}});
    game->scene().addChild(cover, 1000);
    game->frames(1);
    game->tapAt(centreOf(0));
    EXPECT_EQ(list->icon(0)->clicks, 1);
    EXPECT_TRUE(cover->heard.empty()) << "the list took the touch first";

    game->tapAt({100, 500});
    EXPECT_EQ(cover->heard, (Events{"began", "ended"})) << "a touch off the table goes on";
    EXPECT_VEC2_NEAR(list->getLastTapLocation(), centreOf(0), 1e-3f);
}

TEST_F(ListTouchTest, WithoutATableTheListTakesNoTouchAndHasNoTapLocation) {
    boot(kDesignWindow, false);
    auto cover = TestView::create({.name = "cover", .takesTouches = true, .area = {0, 0, 680, 1024}});
    game->scene().addChild(cover, 1000);
    game->frames(1);
    game->tapAt({580, 360});
    EXPECT_EQ(cover->heard, (Events{"began", "ended"}));
    EXPECT_VEC2_NEAR(list->getLastTapLocation(), (eng::Vec2{0, 0}), 1e-6f);
}

}  // namespace
}  // namespace velk::test
