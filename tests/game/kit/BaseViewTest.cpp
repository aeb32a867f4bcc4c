// The base view: hit tests, the touch protocol between stacked views, hint hands, overlays.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "TestView.h"
#include "kit/VelkBaseView.h"
#include "kit/VelkMainLayer.h"
#include "nodes/Layer.h"
#include "nodes/Sprite.h"

namespace velk::test {
namespace {

TEST(BaseViewHitTest, RespectsVisibilityOpacityAndEdges) {
    // A 100 x 100 box at (50, 50) inside a parent moved to (100, 0) and scaled 2: on screen the
    // box covers x 200..400, y 100..300.
    struct Case {
        const char* what;
        void (*change)(eng::Node& parent, eng::Node& box);
        eng::Vec2 point;
        bool hit;
    };
    auto keep = [](eng::Node&, eng::Node&) {};
    const Case cases[] = {
        {"inside", keep, {300, 200}, true},
        {"on the bottom-left corner", keep, {200, 100}, true},
        {"on the top-right corner", keep, {400, 300}, true},
        {"just outside the right edge", keep, {400.5f, 200}, false},
        {"hidden", [](eng::Node&, eng::Node& b) { b.setVisible(false); }, {300, 200}, false},
        {"under a hidden parent", [](eng::Node& p, eng::Node&) { p.setVisible(false); }, {300, 200}, false},
        {"opacity 0", [](eng::Node&, eng::Node& b) { b.setOpacity(0); }, {300, 200}, false},
        {"opacity 1 is still touchable", [](eng::Node&, eng::Node& b) { b.setOpacity(1); }, {300, 200}, true},
        {"scale 0 covers its point only", [](eng::Node&, eng::Node& b) { b.setScale(0); }, {300, 200}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = eng::Node::create(), box = eng::Node::create();
        parent->setPosition(100, 0);
        parent->setScale(2);
        box->setPosition(50, 50);
        box->setContentSize({100, 100});
        parent->addChild(box);
        c.change(*parent, *box);
        EXPECT_EQ(VelkBaseView::getIsClickNode(box.get(), c.point), c.hit);
        EXPECT_EQ(VelkBaseView::getIsClickNodeRect(box.get(), c.point, 0), c.hit) << "size 0 is a point test";
    }
    EXPECT_FALSE(VelkBaseView::getIsClickNode(nullptr, {0, 0}));
}

TEST(BaseViewHitTest, ASquareHitsWhenItTouchesTheBox) {
    auto box = eng::Node::create();
    box->setPosition(100, 100);
    box->setContentSize({50, 50});
    EXPECT_TRUE(VelkBaseView::getIsClickNodeRect(box.get(), {90, 120}, 20)) << "edge to edge";
    EXPECT_FALSE(VelkBaseView::getIsClickNodeRect(box.get(), {89, 120}, 20));
    EXPECT_TRUE(VelkBaseView::getIsClickNodeRect(box.get(), {160, 160}, 20)) << "corner to corner";
}

TEST(BaseViewTouches, ATakenTouchStaysWithItsViewAndAnUntakenOneGoesBelow) {
    PlainSceneViews plain;
    GameHarness game;
    auto* main = VelkMainLayer::getInstance();
    TestView::Options below;
    below.name = "below";
    below.takesTouches = true;
    auto lower = TestView::create(below);
    auto upper = TestView::create("above");  // base behaviour: takes nothing
    main->addChild(lower);
    main->addChild(upper);

    game.dragAt({50, 50}, {60, 60}, 2 * GameHarness::kFrame);
    EXPECT_EQ(upper->heard, (std::vector<std::string>{"began"}));
    EXPECT_EQ(lower->heard, (std::vector<std::string>{"began", "moved", "moved", "ended"}));

    upper->heard.clear();
    lower->heard.clear();
    game.tapAt({300, 300});  // outside the lower view's area: nobody takes it
    EXPECT_EQ(upper->heard, (std::vector<std::string>{"began"}));
    EXPECT_EQ(lower->heard, (std::vector<std::string>{"began"}));
}

TEST(BaseViewHints, AHintStartedAgainRestartsCleanly) {
    PlainSceneViews plain;
    GameHarness game;
    auto view = TestView::create("hints");
    VelkMainLayer::getInstance()->addChild(view);
    auto hand = eng::Sprite::create("common/tishi1_gongju.png");
    view->addChild(hand);

    hand->setPosition(0, 0);
    view->MoveHint(hand.get(), {0, 0}, {100, 0});
    game.frames(15);
    view->MoveHint(hand.get(), {0, 0}, {100, 0});  // again, from halfway
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
    game.frames(30);
    // Arrived, then put back at the start, hidden.
    EXPECT_VEC2_NEAR(hand->getPosition(), eng::Vec2(0, 0), 1e-3);
    EXPECT_FALSE(hand->isVisible());
    game.frames(90);
    EXPECT_TRUE(hand->isVisible()) << "shown again after 1.5 s";

    view->ClickHint(hand.get());
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u) << "the tapping hint replaces the dragging one";
    game.frames(13);
    EXPECT_EQ(hand->getPictureName(), "common/tishi2_gongju.png");
    EXPECT_VEC2_NEAR(hand->getPosition(), eng::Vec2(0, 0), 1e-3);

    view->MoveHint(nullptr, {0, 0}, {1, 1});
    view->ClickHint(nullptr);
}

TEST(BaseViewOverlays, DimAndGreyLayers) {
    PlainSceneViews plain;
    GameHarness game({.window = {1080, 1920}});
    auto view = TestView::create("overlays");
    VelkMainLayer::getInstance()->addChild(view);
    auto parent = eng::Node::create();
    view->addChild(parent);

    view->RemoveLayerColor();  // nothing to remove: nothing happens
    view->LayerColor(parent.get());
    view->LayerColor(parent.get());  // the first one is forgotten, not removed
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    auto dim = parent->getChildren().back();
    EXPECT_EQ(dim->getContentSize(), eng::Size(1080 * 1000, 1920));
    EXPECT_EQ(dim->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(dim->getOpacity(), 204);
    view->RemoveLayerColor();
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    view->RemoveLayerColor();
    EXPECT_EQ(parent->getChildrenCount(), 1u);

    view->addGrayLayer();
    auto grey = view->getChildren().back();
    auto box = grey->getWorldBoundingBox();
    EXPECT_NEAR(box.minX(), 0, 1e-2);
    EXPECT_NEAR(box.minY(), 0, 1e-2);
    EXPECT_NEAR(box.maxX(), 1080, 1e-2);
    EXPECT_NEAR(box.maxY(), 1920, 1e-2);
}

// A dialog or notice sits inside a layout fitted and centred in the window, so its parent is
// moved and scaled; the dim must still reach every edge of the screen.
TEST(BaseViewOverlays, TheDimCoversTheWholeWindowUnderACentredLayout) {
    const eng::Size windows[] = {{1920, 1080}, {1080, 1920}};
    for (const auto& window : windows) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        PlainSceneViews plain;
        GameHarness game({.window = window});
        auto view = TestView::create("dim");
        VelkMainLayer::getInstance()->addChild(view);
        // The 680 x 1024 design fitted into the window and centred, a notice inside it.
        const float scale = std::min(window.width / 680, window.height / 1024);
        auto layout = eng::Node::create(), notice = eng::Node::create();
        layout->setScale(scale);
        layout->setPosition((window.width - 680 * scale) / 2, (window.height - 1024 * scale) / 2);
        notice->setPosition(90, 300);
        view->addChild(layout);
        layout->addChild(notice);

        view->LayerColor(notice.get());
        auto dim = std::dynamic_pointer_cast<eng::LayerColor>(notice->getChildren().back());
        ASSERT_TRUE(dim);
        EXPECT_EQ(dim->getContentSize(), eng::Size(window.width * 1000, window.height));
        EXPECT_EQ(dim->getOpacity(), 204);
        EXPECT_EQ(dim->getColor(), eng::Color3B::black());
        const auto box = dim->getWorldBoundingBox();
        EXPECT_NEAR(box.minX(), 0, 0.5);
        EXPECT_NEAR(box.minY(), 0, 0.5);
        EXPECT_NEAR(box.maxY(), window.height, 0.5);
        EXPECT_GE(box.maxX(), window.width);
    }
}

TEST(BaseViewOverlays, GreyToWhiteReachesDirectChildrenOnly) {
    PlainSceneViews plain;
    GameHarness game;
    auto view = TestView::create("tint");
    VelkMainLayer::getInstance()->addChild(view);
    auto tool = eng::Node::create(), child = eng::Node::create(), grandchild = eng::Node::create();
    view->addChild(tool);
    tool->addChild(child);
    child->addChild(grandchild);

    view->changeGRAYNodeToWhite(tool.get());
    const eng::Color3B grey{166, 166, 166};
    EXPECT_EQ(tool->getColor(), grey);
    EXPECT_EQ(child->getColor(), grey);
    EXPECT_EQ(grandchild->getColor(), eng::Color3B::white());
    game.step(0.5f);
    EXPECT_EQ(tool->getColor(), eng::Color3B::white());
    EXPECT_EQ(child->getColor(), eng::Color3B::white());

    tool->setOpacity(0);
    view->decodeNodeVisibleTrue(tool.get());
    game.step(1.0f);
    EXPECT_EQ(tool->getOpacity(), 255);
    view->decodeNodeVisibleFalse(tool.get());
    game.step(1.0f);
    EXPECT_EQ(tool->getOpacity(), 0);
    EXPECT_TRUE(tool->isVisible()) << "fades leave the visible flag alone";
}

}  // namespace
}  // namespace velk::test
