// Progress bars: the percentage stays in range and only the revealed part is drawn, cut (with
// its own texture coordinates), never squeezed.
#include <cmath>

#include "WidgetTestSupport.h"
#include "nodes/ProgressBar.h"

using namespace eng;

class ProgressBars : public WidgetTest {};

TEST_F(ProgressBars, PercentageIsKeptWithinZeroToHundred) {
    auto bar = ProgressBar::createWithTexture(plainTexture(100, 20));
    const std::pair<float, float> cases[] = {{-10, 0},   {0, 0},     {42.5f, 42.5f},
                                             {100, 100}, {250, 100}, {NAN, 0}};
    for (auto [given, kept] : cases) {
        bar->setPercentage(given);
        EXPECT_EQ(bar->getPercentage(), kept) << given;
    }
}

TEST_F(ProgressBars, DrawsOnlyTheRevealedPartWithItsTextureCoordinates) {
    struct Case {
        ProgressBar::Direction direction;
        float percent;
        Vec2 topRight, topRightUv, topLeftUv;
    };
    // The bar is 100 x 20 at (10, 30), anchor at its corner; v runs down from the top row.
    const Case cases[] = {
        {ProgressBar::Direction::LeftToRight, 25, {35, 50}, {0.25f, 0}, {0, 0}},
        {ProgressBar::Direction::LeftToRight, 100, {110, 50}, {1, 0}, {0, 0}},
        {ProgressBar::Direction::BottomToTop, 25, {110, 35}, {1, 0.75f}, {0, 0.75f}},
        {ProgressBar::Direction::BottomToTop, 60, {110, 42}, {1, 0.4f}, {0, 0.4f}},
    };
    for (const Case& c : cases) {
        auto bar = ProgressBar::createWithTexture(plainTexture(100, 20), c.direction);
        bar->setPosition(10, 30);
        bar->setPercentage(c.percent);
        scene->addChild(bar);
        EXPECT_EQ(bar->getContentSize(), Size(100, 20)) << "the frame stays whole";
        RecordingRenderer r;
        r.record(*bar);
        ASSERT_EQ(r.draws.size(), 1u);
        const auto& v = r.draws[0].vertices;
        EXPECT_VEC2_NEAR(v[0].position, Vec2(10, 30), 1e-4);
        EXPECT_VEC2_NEAR(v[2].position, c.topRight, 1e-4);
        EXPECT_VEC2_NEAR(v[0].uv, Vec2(0, 1), 1e-6);
        EXPECT_VEC2_NEAR(v[2].uv, c.topRightUv, 1e-6);
        EXPECT_VEC2_NEAR(v[3].uv, c.topLeftUv, 1e-6);
    }
}

TEST_F(ProgressBars, EmptyOrPictureLessBarsDrawNothing) {
    auto empty = ProgressBar::createWithTexture(plainTexture(100, 20));
    scene->addChild(empty);
    RecordingRenderer r;
    r.record(*empty);
    EXPECT_TRUE(r.draws.empty());

    auto missing = ProgressBar::create("no-such-bar.png");
    missing->setPercentage(50);
    scene->addChild(missing);
    r.record(*missing);
    EXPECT_TRUE(r.draws.empty());
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    EXPECT_EQ(missing->getPictureName(), "no-such-bar.png");
    EXPECT_EQ(problemCount(ProblemKind::MissingFile), 1u);
}
