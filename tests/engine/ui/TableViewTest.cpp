// The scrolling table: where cells go, offset limits, cells made once, dragging, flinging,
// bouncing back, taps against drags, an owner taking a touch over, glides and clipping.
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "render/Renderer.h"
#include "ui/TableView.h"

using namespace eng;

namespace {

// Data source and delegate at once, counting what the table asks and tells.
class Cells : public TableViewDataSource, public TableViewDelegate {
public:
    // `made` takes its length from `sizes`, not from `s`, which has already been moved from. That
    // relies on `sizes` being declared first.
    explicit Cells(std::vector<Size> s) : sizes(std::move(s)), made(sizes.size(), 0) {}
    size_t numberOfCells(TableView&) override { return sizes.size(); }
    Size cellSizeForIndex(TableView&, size_t i) override { return sizes[i]; }
    // Builds a new node on every call and counts it, so a table that asks twice for one cell shows
    // up as a 2 in `made`.
    NodePtr cellAtIndex(TableView&, size_t i) override {
        ++made[i];
        auto cell = Node::create();
        cell->setContentSize(sizes[i]);
        return cell;
    }
    void tableCellTouched(TableView&, const NodePtr& cell, size_t i) override {
        taps.push_back(i);
        tappedCell = cell;
    }
    void tableScrolled(TableView&) override { ++scrolls; }

    std::vector<Size> sizes;
    std::vector<int> made;
    std::vector<size_t> taps;
    NodePtr tappedCell;
    int scrolls = 0;
};

std::vector<Size> same(size_t n, Size s) {
    return std::vector<Size>(n, s);
}

// Draws nothing and only notes clips. A depth of 0 after a visit means each push was matched by a
// pop.
class ClipRecorder : public Renderer {
public:
    void beginFrame(Color4B) override {}
    void endFrame() override {}
    void drawTriangles(const Texture*, const Vertex*, int, const int*, int, BlendMode) override {}
    void pushClip(const Rect& r) override {
        clips.push_back(r);
        ++depth;
    }
    void popClip() override { --depth; }
    Size outputSize() const override { return {768, 1024}; }
    std::vector<Rect> clips;
    int depth = 0;
};

}  // namespace

// Drives a table through the Director as a finger would, with touches in window coordinates. Loops
// that build several tables remove each one at the end, so it cannot take the next one's touches.
class TableViewTest : public EngineTest {
protected:
    // A table whose view is 200 x 300 at (100, 100) in the window.
    void makeTable(TableView::Direction direction, std::vector<Size> sizes, Size view = {200, 300}) {
        table = TableView::create(view, direction);
        table->setPosition(100, 100);
        scene->addChild(table);
        cells = std::make_shared<Cells>(std::move(sizes));
        table->setDelegate(cells);
        // Once the source is set the first cells are there to be looked at; tests do not call
        // reloadData() first.
        table->setDataSource(cells);
    }
    // Ten cells of 100 make 1000 units of content in a view of 300, so the offset runs from -700,
    // with the first cell at the top, to 0 at the last cell.
    void makeList() { makeTable(TableView::Direction::Vertical, same(10, {200, 100})); }

    // Each touch event is followed by one frame, so the distance between two moves is also the
    // finger's speed per frame.
    void down(Vec2 p) { Director::instance().touchBegan(0, p), frames(1); }
    void move(Vec2 p) { Director::instance().touchMoved(0, p), frames(1); }
    void up(Vec2 p) { Director::instance().touchEnded(0, p), frames(1); }
    // Down, then `steps` moves of `step` a frame; the finger stays down.
    Vec2 drag(Vec2 from, Vec2 step, int steps) {
        down(from);
        // Returns the last finger position through `from`, so that up() can lift exactly there
        // without an extra jump.
        for (int i = 0; i < steps; ++i) move(from = from + step);
        return from;
    }
    float offsetY() const { return table->getContentOffset().y; }

    TableViewPtr table;
    std::shared_ptr<Cells> cells;
};

TEST_F(TableViewTest, CellsFillFromTheFirstEdgeWithTheirOwnSizes) {
    struct Case {
        TableView::Direction direction;
        std::vector<Size> sizes;
        std::vector<Rect> worldRects;  // of the cells in view; the next one is not made yet
    };
    // The vertical view spans y 100 to 400 and fills downward: 400 - 80 = 320, then 320 - 120 =
    // 200, then 200 - 100 = 100. The fourth cell would only touch the lower edge and is not made.
    // Horizontally, 100 + 80 + 120 = 300 is the right edge, so the third cell is left out in the
    // same way.
    const Case cases[] = {
        {TableView::Direction::Vertical,
         {{200, 80}, {200, 120}, {200, 100}, {200, 100}},
         {{100, 320, 200, 80}, {100, 200, 200, 120}, {100, 100, 200, 100}}},
        {TableView::Direction::Horizontal,
         {{80, 300}, {120, 300}, {100, 300}},
         {{100, 100, 80, 300}, {180, 100, 120, 300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction == TableView::Direction::Vertical ? "vertical" : "horizontal");
        makeTable(c.direction, c.sizes);
        for (size_t i = 0; i < c.worldRects.size(); ++i) {
            ASSERT_NE(table->cellAt(i), nullptr) << i;
            EXPECT_EQ(table->cellAt(i)->getWorldBoundingBox(), c.worldRects[i]) << i;
        }
        EXPECT_EQ(table->cellAt(c.worldRects.size()), nullptr);
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, OffsetLimitsAndTheFirstCellShowing) {
    using D = TableView::Direction;
    struct Case {
        const char* name;
        D direction;
        std::vector<Size> sizes;
        Vec2 min, max;
    };
    // The lower limit is view minus content: 300 - 1000 = -700, or 200 - 1000 = -800 sideways. Two
    // cells of 100 leave 300 - 200 = 100, and both limits take that value to hold them at the top.
    // Short horizontal content stays at 0, against the left edge.
    const Case cases[] = {
        {"long vertical", D::Vertical, same(10, {200, 100}), {0, -700}, {0, 0}},
        {"short vertical stays at the top", D::Vertical, same(2, {200, 100}), {0, 100}, {0, 100}},
        {"long horizontal", D::Horizontal, same(10, {100, 300}), {-800, 0}, {0, 0}},
        {"short horizontal", D::Horizontal, same(1, {100, 300}), {0, 0}, {0, 0}},
        {"empty", D::Vertical, {}, {0, 300}, {0, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeTable(c.direction, c.sizes);
        EXPECT_EQ(table->minContentOffset(), c.min);
        EXPECT_EQ(table->maxContentOffset(), c.max);
        // A new table shows its first cell, which means the minimum offset when vertical but the
        // maximum when horizontal.
        EXPECT_EQ(table->getContentOffset(), c.direction == D::Vertical ? c.min : c.max);
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, CellsAreMadeOnceAsTheyComeIntoViewAndKept) {
    makeList();
    EXPECT_EQ(cells->made, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Steps of half a cell bring every cell into view, and the jump back afterwards must reuse the
    // cells already made.
    for (float y = -700; y <= 0; y += 50) table->setContentOffset({0, y});
    table->setContentOffset({0, -700});
    EXPECT_EQ(cells->made, std::vector<int>(10, 1));
    // Holding the old cell keeps it alive, so its missing parent can be checked after the reload.
    auto old = table->cellAt(0);

    table->reloadData();
    EXPECT_EQ(old->getParent(), nullptr);
    // Only the three cells in view at -700 are made again; the rest wait until they are scrolled
    // to.
    EXPECT_EQ(cells->made, (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(TableViewTest, DragMovesTheContentWithTheFingerInTheTablesOwnUnits) {
    struct Case {
        float scale;
        Vec2 start;
        float moved;  // content offset change for 150 window pixels up
    };
    // Five moves of 30 are 150 window pixels. At scale 0.5 one pixel covers two table units, so
    // the offset changes by 300. That table reaches only up to y = 250 and the finger ends at 270,
    // so a drag goes on outside the view.
    const Case cases[] = {{1, {200, 150}, 150}, {0.5f, {150, 120}, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        makeList();
        table->setScale(c.scale);
        Vec2 end = drag(c.start, {0, 30}, 5);
        EXPECT_FLOAT_EQ(offsetY(), -700 + c.moved);
        EXPECT_GT(cells->scrolls, 0);
        up(end);
        EXPECT_TRUE(cells->taps.empty());
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ReleaseKeepsTheSpeedAndSlowsDownToAStop) {
    makeList();
    up(drag({200, 150}, {0, 12}, 4));
    float released = offsetY();
    // Four moves of 12 add 48. up() has already run a frame here, so the fling adds its first
    // distance in the frame after that.
    EXPECT_FLOAT_EQ(released, -700 + 48);
    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        steps.push_back(offsetY() - last);
        last = offsetY();
    }
    // Each frame must still move the list forward, but by less than the frame before.
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0) << i;
        if (i > 0) {
            EXPECT_LT(steps[i], steps[i - 1]) << i;
        }
    }
    frames(300);
    EXPECT_FALSE(table->isMoving());
    EXPECT_GT(offsetY(), last);
    EXPECT_LT(offsetY(), 0);  // it stopped on its own, short of the end

    // A finger that stops before it lifts leaves the list where it is.
    Vec2 at = drag({200, 150}, {0, 12}, 4);
    // Ten frames without a move let the measured speed die away while the finger is still down.
    frames(10);
    up(at);
    float held = offsetY();
    frames(30);
    EXPECT_EQ(offsetY(), held);
}

TEST_F(TableViewTest, ContentPulledPastAnEndSpringsBackExactly) {
    struct Case {
        const char* name;
        float startOffset;
        Vec2 step;
        int steps;
        float released;  // past an end the content follows at half the finger's pace
        float end;
    };
    // Five steps of 20 past an end are 100, halved to 50: -700 - 50 = -750 and 0 + 50 = 50. The
    // third case is still inside the limits when released, at -200 + 3 * 40 = -80, so the content
    // moves at full pace.
    const Case cases[] = {
        {"pulled down past the first cell", -700, {0, -20}, 5, -750, -700},
        {"pushed up past the last cell", 0, {0, 20}, 5, 50, 0},
        {"flung into the last cell", -200, {0, 40}, 3, -80, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeList();
        table->setContentOffset({0, c.startOffset});
        up(drag({200, 250}, c.step, c.steps));
        EXPECT_FLOAT_EQ(offsetY(), c.released);
        float farthest = offsetY();
        for (int i = 0; i < 60; ++i) {
            frames(1);
            if (std::abs(offsetY() - c.end) > std::abs(farthest - c.end)) farthest = offsetY();
        }
        EXPECT_GT(std::abs(farthest - c.end), 5) << "it went past the end";
        // Compared without tolerance: the spring must settle on the limit itself, not close to it.
        EXPECT_EQ(offsetY(), c.end);
        EXPECT_FALSE(table->isMoving());
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ATouchThatStaysPutTapsItsCellAndOneThatMovedDoesNot) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down, moves..., up
        std::vector<size_t> taps;
    };
    // The first cell spans y 300 to 400 and the second 200 to 300. A shift of (4, 3) is still a
    // tap. Moving 20 away rules a tap out for good, even if the finger returns to within 2. Going
    // from 305 to 296 is only 9 units but crosses into the other cell, so neither is tapped.
    const Case cases[] = {
        {"tap on the first cell", {{200, 350}, {204, 353}, {204, 353}}, {0}},
        {"tap on the second cell", {{200, 250}, {200, 250}}, {1}},
        {"drag", {{200, 250}, {200, 280}, {200, 280}}, {}},
        {"wandered away and back", {{200, 250}, {200, 270}, {200, 252}, {200, 252}}, {}},
        {"lifted over another cell", {{200, 305}, {200, 296}, {200, 296}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeList();
        down(c.path.front());
        // Skips the first point, used for down, and the last, used for up; a path of two points
        // has no moves.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        up(c.path.back());
        EXPECT_EQ(cells->taps, c.taps);
        if (!c.taps.empty()) {
            EXPECT_EQ(cells->tappedCell, table->cellAt(c.taps[0]));
        }
        // The last touch is recorded whether or not it was a tap; the assertion guards the
        // dereference below.
        ASSERT_TRUE(table->getLastEndedTouch().has_value());
        EXPECT_EQ(table->getLastEndedTouch()->location, c.path.back());
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ClaimsOnlyTouchesInsideItsVisibleView) {
    makeList();
    // The table moves under a node of its own so that a case can hide the parent while the table
    // itself stays visible.
    auto parent = Node::create();
    scene->addChild(parent);
    table->removeFromParent(false);
    parent->addChild(table);
    int behind = 0;
    auto below = std::make_shared<TouchListener>();
    // Counts the touch and then claims it, the comma expression returning true. It runs after the
    // table, so it only sees touches the table let through.
    below->onBegan = [&](const Touch&) { return ++behind, true; };
    Director::instance().getEventDispatcher().addFixedListener(below, 1);

    struct Case {
        const char* name;
        Vec2 at;
        bool parentVisible;
        bool claimed;
    };
    // The view covers x 100 to 300 and y 100 to 400, so 99 and 401 miss it by a single unit.
    const Case cases[] = {
        {"inside", {200, 250}, true, true},
        {"left of the view", {99, 250}, true, false},
        {"above the view", {200, 401}, true, false},
        {"inside a hidden parent", {200, 250}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        behind = 0;
        parent->setVisible(c.parentVisible);
        down(c.at);
        up(c.at);
        EXPECT_EQ(behind, c.claimed ? 0 : 1);
    }
}

TEST_F(TableViewTest, AnOwnerCanEndTheTouchOrForgetItsCell) {
    makeList();
    // Moving 15 a frame up to this point would fling the list if the touch ended normally.
    Vec2 at = drag({200, 150}, {0, 15}, 3);
    float held = offsetY();
    table->tellTouchEnded();
    // The same finger goes on moving and then lifts, and the table must ignore both.
    move(at + Vec2{0, 50});
    up(at + Vec2{0, 50});
    frames(30);
    EXPECT_EQ(offsetY(), held);  // neither followed the finger nor flung
    EXPECT_TRUE(cells->taps.empty());

    down({200, 250});
    // The list stands at -700 + 45 = -655, which puts the second cell at y 245 to 345, so a touch
    // at 250 still presses index 1.
    EXPECT_EQ(table->getPressedIndex(), std::optional<size_t>(1));
    table->clearPressedCell();
    up({200, 250});
    EXPECT_TRUE(cells->taps.empty());
}

TEST_F(TableViewTest, AnOwnerCanRouteTouchesToItWithItsOwnListener) {
    makeList();
    // Otherwise the table would hear each touch itself as well as through the owner, and a move
    // would count twice.
    table->setListensForTouches(false);
    auto owner = std::make_shared<TouchListener>();
    owner->swallowTouches = true;
    // Passing on the table's answer lets the owner claim only the touches that the table accepts.
    owner->onBegan = [this](const Touch& t) { return table->touchBegan(t); };
    owner->onMoved = [this](const Touch& t) { table->touchMoved(t); };
    owner->onEnded = [this](const Touch& t) { table->touchEnded(t); };
    Director::instance().getEventDispatcher().addFixedListener(owner, -1);

    down({200, 250});
    up({200, 252});
    EXPECT_EQ(cells->taps, std::vector<size_t>{1});
    up(drag({200, 150}, {0, 20}, 3));
    EXPECT_FLOAT_EQ(offsetY(), -640);  // moved once per move, not twice
}

TEST_F(TableViewTest, AnimatedOffsetGlidesLinearlyAndLandsExactly) {
    makeList();
    table->setContentOffset({0, 0});
    table->setContentOffset({0, -700}, 0.5f);
    // Half a second is 30 frames here, so after 15 the glide is midway between 0 and -700.
    frames(15);
    EXPECT_NEAR(offsetY(), -350, 1e-2f);
    frames(15);
    // The end must be hit exactly, although the midpoint above is allowed a small error.
    EXPECT_EQ(offsetY(), -700);
    EXPECT_FALSE(table->isMoving());

    table->setContentOffset({0, 0}, 0.5f);
    // Stops a fifth of the way through the glide, so the touch arrives while the list is still
    // moving.
    frames(6);
    down({200, 250});  // the finger catches the list
    float caught = offsetY();
    // Long enough for the rest of the glide, had the touch only paused it or left it running.
    frames(30);
    EXPECT_EQ(offsetY(), caught);
}

TEST_F(TableViewTest, DrawsItsCellsClippedToTheViewOnScreen) {
    makeList();
    table->setScale(0.5f);
    ClipRecorder r;
    scene->visit(r, DrawState{});
    ASSERT_EQ(r.clips.size(), 1u);
    // The clip is in window units: the corner stays at (100, 100), while 200 x 300 shrinks to 100
    // x 150 at half scale.
    EXPECT_EQ(r.clips[0], Rect(100, 100, 100, 150));
    EXPECT_EQ(r.depth, 0);
}
