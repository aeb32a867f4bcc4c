// Motion streaks: when points join the trail, how they fade and drop off, and the strip drawn.
#include "WidgetTestSupport.h"
#include "nodes/MotionStreak.h"

using namespace eng;

// Moves a streak and checks the points it lays down, how their alpha falls with time, and the
// strip of triangles built from them. Each setPosition is followed by a stepped frame before the
// points or the drawing are looked at. The shared streak fades over 1 s, needs 10 units between
// points and is 8 wide; tests with other needs build their own.
class Streaks : public WidgetTest {
protected:
    MotionStreakPtr streak = MotionStreak::createWithTexture(1.0f, 10, 8, {255, 200, 0}, plainTexture(4, 4));
    void SetUp() override {
        WidgetTest::SetUp();
        scene->addChild(streak);
    }
};

TEST_F(Streaks, PointsJoinOnceTheNodeMovedTheMinimumSegment) {
    frames(1);
    ASSERT_EQ(streak->getPoints().size(), 1u);
    // Distance counts from the last point that joined, not from the last frame: 9 is too near to
    // 0, exactly 10 joins, 15 is only 5 further, 21 is 11 further. The jump to 40 adds one point,
    // with none filled in between.
    const std::pair<float, size_t> moves[] = {{4, 1}, {9, 1}, {10, 2}, {15, 2}, {21, 3}, {40, 4}};
    for (auto [x, expected] : moves) {
        streak->setPosition(x, 0);
        frames(1);
        EXPECT_EQ(streak->getPoints().size(), expected) << "at x " << x;
    }
    EXPECT_VEC2_NEAR(streak->getPoints().back().position, Vec2(40, 0), 1e-6);
}

TEST_F(Streaks, PointsFadeOverTheFadeTimeAndDropOff) {
    for (int i = 0; i < 10; ++i) {
        streak->setPosition(20.0f * i, 0);
        frames(1);
    }
    ASSERT_EQ(streak->getPoints().size(), 10u);
    RecordingRenderer r;
    r.record(*streak);
    ASSERT_EQ(r.draws.size(), 1u);
    const auto& v = r.draws[0].vertices;
    EXPECT_LT(v.front().color.a, v.back().color.a) << "the oldest point is the faintest";
    EXPECT_EQ(v.back().color.a, 255);
    EXPECT_EQ(v.back().color.r, 255);
    EXPECT_EQ(v.back().color.g, 200);

    // 30 frames of 1/60 s take the newest point from 255 to about 128. One frame is worth some 4
    // steps of alpha, which the tolerance of 6 covers.
    frames(30);  // at rest: half the fade time
    r.record(*streak);
    EXPECT_NEAR(r.draws[0].vertices.back().color.a, 128, 6);
    // 65 frames at rest are more than the fade time of 60. A single point may remain, but it spans
    // no strip, so nothing is drawn.
    frames(35);
    EXPECT_LE(streak->getPoints().size(), 1u) << "the trail has faded away behind the resting node";
    r.record(*streak);
    EXPECT_TRUE(r.draws.empty());
}

TEST_F(Streaks, DrawsOneStripOfTheStrokeWidthInTheParentsSpace) {
    auto parent = addNode();
    parent->setPosition(100, 100);
    parent->setScale(2);
    auto trail = MotionStreak::createWithTexture(1.0f, 1, 8, {255, 255, 255}, plainTexture(4, 4));
    trail->setScale(5);      // the streak's own scale does not widen its trail
    trail->setRotation(45);  // ... nor does its rotation bend it
    parent->addChild(trail);
    for (float x : {0.0f, 10.0f, 20.0f}) {
        trail->setPosition(x, 0);
        frames(1);
    }
    RecordingRenderer r;
    r.record(*trail);
    ASSERT_EQ(r.draws.size(), 1u);
    const RecordedDraw& d = r.draws[0];
    EXPECT_EQ(d.texture, trail->getTexture().get());
    // Two vertices for each of three points; the two stretches between them take two triangles
    // each, hence 12 indices.
    ASSERT_EQ(d.vertices.size(), 6u);
    EXPECT_EQ(d.indices, (std::vector<int>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    // Parent scale 2: the points lie at 100, 120, 140 in the window, 16 wide across.
    for (int i = 0; i < 3; ++i) {
        // Half the stroke width of 8, doubled by the parent, is 8 to either side of y 100.
        EXPECT_VEC2_NEAR(d.vertices[2 * i].position, Vec2(100 + 20.0f * i, 108), 1e-3);
        EXPECT_VEC2_NEAR(d.vertices[2 * i + 1].position, Vec2(100 + 20.0f * i, 92), 1e-3);
    }
    // The picture is stretched once over the whole trail, from its first vertex to its last.
    EXPECT_VEC2_NEAR(d.vertices[0].uv, Vec2(0, 0), 1e-6);
    EXPECT_VEC2_NEAR(d.vertices[5].uv, Vec2(1, 1), 1e-6);
}

TEST_F(Streaks, MissingTextureDrawsPlainColourAfterOneReport) {
    auto plain = MotionStreak::create(0.5f, 1, 4, {255, 255, 255}, "no-such-streak.png");
    scene->addChild(plain);
    for (float x : {0.0f, 10.0f}) {
        plain->setPosition(x, 0);
        frames(1);
    }
    RecordingRenderer r;
    r.record(*plain);
    ASSERT_EQ(r.draws.size(), 1u);
    EXPECT_EQ(r.draws[0].texture, nullptr);
    EXPECT_EQ(problemCount(ProblemKind::MissingFile), 1u);
}
