// Screen fitting as plain functions of the window and design sizes: no engine, no game, just
// the arithmetic every view and layout relies on, over ordinary, tall, wide and odd windows.
#include <gtest/gtest.h>

#include "Printers.h"
#include "core/Node.h"
#include "services/layouts/ScreenFit.h"

namespace velk::test {
namespace {

TEST(ScreenFitFunctions, ScalesOfAWindowAgainstADesign) {
    struct Case {
        eng::Size window, design;
        float fullX, fullY, big, small;
    };
    const Case cases[] = {
        {{680, 1024}, eng::Size{680, 1024}, 1, 1, 1, 1},
        {{768, 1024}, eng::Size{680, 1024}, 1.129412f, 1, 1.129412f, 1},
        {{1080, 1920}, eng::Size{680, 1024}, 1.588235f, 1.875f, 1.875f, 1.588235f},
        {{1024, 768}, eng::Size{680, 1024}, 1.505882f, 0.75f, 1.505882f, 0.75f},
        {{16, 4096}, eng::Size{680, 1024}, 0.023529f, 4, 4, 0.023529f},
        {{340, 512}, eng::Size{680, 1024}, 0.5f, 0.5f, 0.5f, 0.5f},
        // Another design size: the ratios are the window's against it.
        {{1024, 680}, {1024, 680}, 1, 1, 1, 1},
        {{2048, 680}, {1024, 680}, 2, 1, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.window) + " on " + ::testing::PrintToString(c.design));
        EXPECT_NEAR(fit::fullScaleX(c.window, c.design), c.fullX, 1e-5);
        EXPECT_NEAR(fit::fullScaleY(c.window, c.design), c.fullY, 1e-5);
        EXPECT_NEAR(fit::bigScale(c.window, c.design), c.big, 1e-5);
        EXPECT_NEAR(fit::smallScale(c.window, c.design), c.small, 1e-5);
    }
}

TEST(ScreenFitFunctions, LayoutScaleAndPlaceByRule) {
    struct Case {
        eng::Size window;
        SCALETYPE rule;
        ALIGNTYPE align;
        eng::Vec2 scale, position;
    };
    const eng::Vec2 own{0.5f, 0.25f};
    const Case cases[] = {
        {{768, 1024}, SCALE_SMALL, ALIGN_CENTER, {1, 1}, {44, 0}},
        {{768, 1024}, SCALE_BIG, ALIGN_BOTTOM_CENTER, {1.129412f, 1.129412f}, {0, 0}},
        {{1080, 1920}, SCALE_FULL, ALIGN_RIGHT_TOP, {1.588235f, 1.875f}, {0, 0}},
        {{1080, 1920}, SCALE_SMALL, ALIGN_TOP_CENTER, {1.588235f, 1.588235f}, {0, 293.6471f}},
        {{1024, 768}, SCALE_FULL_Y, ALIGN_RIGHT_CENTER, {0.75f, 0.75f}, {514, 0}},
        {{1024, 768}, SCALE_FULL_X, ALIGN_LEFT_TOP, {1.505882f, 1.505882f}, {0, -774.0235f}},
        // Outside the rules: the root's own scale stays; the position is the origin.
        {{768, 1024}, static_cast<SCALETYPE>(0), ALIGN_LEFT_CENTER, own, {0, 384}},
        {{768, 1024}, SCALE_SMALL, static_cast<ALIGNTYPE>(0), {1, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.window) + " scale " + std::to_string(c.rule) + " align " +
                     std::to_string(c.align));
        auto scale = fit::layoutScale(c.rule, c.window, own);
        EXPECT_VEC2_NEAR(scale, c.scale, 1e-4);
        EXPECT_VEC2_NEAR(fit::layoutPosition(c.align, c.window, scale), c.position, 1e-3);
    }
}

TEST(ScreenFitFunctions, NodeScaleMultipliesAncestorsAndVisibilityAsksThem) {
    auto outer = eng::Node::create(), middle = eng::Node::create(), leaf = eng::Node::create();
    outer->addChild(middle);
    middle->addChild(leaf);
    outer->setScale(2, 3);
    middle->setScale(0.5f, 0.25f);
    leaf->setScale(4, 1);
    EXPECT_FLOAT_EQ(fit::nodeScaleX(leaf.get()), 4.0f);
    EXPECT_FLOAT_EQ(fit::nodeScaleY(leaf.get()), 0.75f);
    EXPECT_FLOAT_EQ(fit::nodeScaleX(nullptr), 1.0f);

    EXPECT_FALSE(fit::ancestorsVisible(nullptr));
    leaf->setVisible(false);
    EXPECT_TRUE(fit::ancestorsVisible(leaf.get())) << "the node's own flag does not count";
    middle->setVisible(false);
    EXPECT_FALSE(fit::ancestorsVisible(leaf.get()));
}

}  // namespace
}  // namespace velk::test
