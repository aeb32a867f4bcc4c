// The list's table: built in "quyu" at the layout's scale, one cell per icon at least 100 points
// along the scroll axis, the icon at the cell's centre, never re-made while scrolling, and a
// list that replaces its items or leaves the stage lets the old ones go.
#include "FixtureList.h"

namespace velk::test {
namespace {

using ListCellsTest = ListTest;

TEST_F(ListCellsTest, CellsAreAtLeastAHundredPointsAlongTheScrollAxis) {
    struct Case {
        LIST_DIRECTION direction;
        int index;
        eng::Size cell;
    };
    // Short icons are 102.4 x 64 points, the tall one (3) 102.4 x 128; "quyu" is 180 x 300.
    for (auto c : {Case{LIST_VERTICAL, 0, {180, 100}}, Case{LIST_VERTICAL, 3, {180, 128}},
                   Case{LIST_HORIZONTAL, 0, {102.4f, 300}}, Case{LIST_HORIZONTAL, 3, {102.4f, 300}}}) {
        SCOPED_TRACE(c.direction * 10 + c.index);
        boot(kDesignWindow, false);
        list->fill(c.direction);
        auto table = list->getTable();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->numberOfCells(), static_cast<size_t>(FixtureList::kIcons));
        auto size = list->getIconSize(c.index);
        EXPECT_NEAR(size.width, c.cell.width, 1e-3);
        EXPECT_NEAR(size.height, c.cell.height, 1e-3);
        EXPECT_NEAR(table->slotRect(c.index).size.width, c.cell.width, 1e-3);
        EXPECT_NEAR(table->slotRect(c.index).size.height, c.cell.height, 1e-3);
    }
}

TEST_F(ListCellsTest, TheIconSitsAtItsCellsCentreWithItsPictureInside) {
    boot();
    auto icon = list->icon(1);
    auto cell = list->getTable()->cellAt(1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(icon->getParent(), cell.get());
    EXPECT_VEC2_NEAR(icon->getPosition(), (eng::Vec2{90, 50}), 1e-3f);
    EXPECT_VEC2_NEAR(icon->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}), 1e-6f);
    EXPECT_EQ(icon->getFileName(), "item_short.png");
    auto picture = icon->getChildByName("icon");
    ASSERT_TRUE(picture);
    EXPECT_VEC2_NEAR(picture->getPosition(), (eng::Vec2{51.2f, 32}), 1e-3f);
    // The first item is at the top of the area: "quyu" spans y 110..410 of the window.
    EXPECT_VEC2_NEAR(centreOf(0), (eng::Vec2{580, 360}), 1);
    EXPECT_VEC2_NEAR(centreOf(1), (eng::Vec2{580, 260}), 1);
}

TEST_F(ListCellsTest, TheTableCoversTheAreaAsTheLayoutDrawsItAtAnyScale) {
    boot({1080, 1920});
    auto ui = list->getUINode();
    auto quyu = ui->getChildByName("quyu");
    float s = ui->getScaleX();
    ASSERT_GT(s, 1.5f);
    EXPECT_FLOAT_EQ(quyu->getScaleX(), 1 / s);
    EXPECT_FLOAT_EQ(list->getTable()->getScaleX(), s);
    EXPECT_EQ(list->getTable()->getParent(), quyu.get());

    auto expected = ui->convertToWorldSpace({490, 110});
    auto box = list->getTable()->getWorldBoundingBox();
    EXPECT_VEC2_NEAR(box.origin, expected, 0.5f);
    EXPECT_NEAR(box.size.width, 180 * s, 0.5f);
    EXPECT_NEAR(box.size.height, 300 * s, 0.5f);
}

TEST_F(ListCellsTest, ScrollingEndToEndNeverReMakesAnIcon) {
    boot();
    auto table = list->getTable();
    std::vector<VelkListIconView*> icons;
    for (auto& icon : list->getIcons()) icons.push_back(icon.get());

    game->dragAt(centreOf(0), centreOf(0) + eng::Vec2{0, 500}, 0.5f);
    game->step(1.0f);
    EXPECT_VEC2_NEAR(table->getContentOffset(), table->maxContentOffset(), 0.5f) << "the last item is shown";
    game->dragAt({580, 405}, {580, 0}, 0.5f);
    game->step(1.0f);
    list->onRunEndSlideStart();
    game->step(kIntroScroll);
    for (int i = 0; i < FixtureList::kIcons; ++i) {
        ASSERT_TRUE(table->cellAt(i)) << i;
        EXPECT_EQ(table->cellAt(i)->getChildren().front().get(), icons[i]) << i;
        EXPECT_EQ(list->getIcons()[i].get(), icons[i]);
    }
    EXPECT_EQ(list->icon(0)->clicks, 0) << "scrolling taps nothing";
}

TEST_F(ListCellsTest, ReplacedItemsAndALeavingListLetTheirIconsGo) {
    boot();
    std::weak_ptr<VelkListIconView> old = list->getIcons().front();
    auto oldTable = list->getTable();
    list->fill();
    game->frames(1);
    EXPECT_FALSE(oldTable->getParent()) << "the old table is taken away";
    oldTable.reset();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(list->getUINode()->getChildByName("quyu")->getChildren().size(), 1u) << "one table";

    std::weak_ptr<VelkListIconView> current = list->getIcons().front();
    list->removeFromParent();
    EXPECT_TRUE(list->getIcons().empty());
    list.reset();
    EXPECT_TRUE(current.expired());
}

}  // namespace
}  // namespace velk::test
