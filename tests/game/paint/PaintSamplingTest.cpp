// How touch samples become queued work: a brush circle at every sample, and with gap filling a
// band per pixel of travel along the major axis, 2 x radius across the motion and 10 pixels along
// it for a copying stroke; samples without a bound stroke are ignored.
#include <algorithm>

#include "PaintSession.h"

namespace velk {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// DrawRect; a failed comparison then prints the edges and the centre instead of raw bytes.
inline void PrintTo(const DrawRect& r, std::ostream* os) {
    *os << "[x " << r.left << ".." << r.right << ", y " << r.bottom << ".." << r.top << ", centre "
        << r.centreX << "," << r.centreY << (r.circular ? ", circle]" : ", band]");
}
}  // namespace velk

namespace velk::test {
namespace {

using PaintSamplingTest = PaintTest;

TEST_F(PaintSamplingTest, EachSampleQueuesABrushCircleCutTowardZero) {
    bind();
    painter->onDrawBegan(at(40.7f, 60.2f));
    ASSERT_EQ(painter->getPendingWork().size(), 1u);
    // The fields run left, right, bottom, top, centre x, centre y, circular. With radius 25, x
    // spans 40.7 - 25 = 15.7, cut to 15, up to 65.7, cut to 65.
    EXPECT_EQ(painter->getPendingWork()[0], (DrawRect{15, 65, 35, 85, 40, 60, true}));
    // The last sample keeps its fractions; only the queued rectangle is cut to whole pixels.
    EXPECT_VEC2_NEAR(painter->getLastSample(), (eng::Vec2{40.7f, 60.2f}), 1e-3f);

    // Left of and below the canvas the float sums are cut toward zero, not down.
    painter->onDrawBegan(at(-10.5f, 20));
    // -10.5 - 25 = -35.5 becomes -35, where rounding down would give -36. No tick has run in
    // between, so this circle is queued behind the first one.
    EXPECT_EQ(painter->getPendingWork()[1], (DrawRect{-35, 14, -5, 45, -10, 20, true}));
}

TEST_F(PaintSamplingTest, GapFillingLaysOneBandPerPixelOfTravel) {
    struct Case {
        const char* what;
        eng::Vec2 from, to;
        size_t bands;
        DrawRect first, last;
    };
    // Both ends of the travel get a band, hence 100 pixels give 101 bands. The diagonal moves 4 in
    // x and 20 in y, so y leads with 21 bands, each 25 either side in x and 5 either side in y.
    // With no movement the band lies as for a vertical move.
    const Case cases[] = {
        {"a fast swipe of 100 pixels to the right",
         {50, 70},
         {150, 70},
         101,
         {45, 55, 45, 95, 50, 70, false},
         {145, 155, 45, 95, 150, 70, false}},
        {"the same swipe to the left",
         {150, 70},
         {50, 70},
         101,
         {145, 155, 45, 95, 150, 70, false},
         {45, 55, 45, 95, 50, 70, false}},
        {"a purely vertical move steps along y with no x offset",
         {60, 20},
         {60, 50},
         31,
         {35, 85, 15, 25, 60, 20, false},
         {35, 85, 45, 55, 60, 50, false}},
        {"a diagonal steps along its major axis",
         {10, 10},
         {14, 30},
         21,
         {-15, 35, 5, 15, 10, 10, false},
         {-11, 39, 25, 35, 14, 30, false}},
        {"no movement lays one band on the last sample",
         {80, 90},
         {80, 90},
         1,
         {55, 105, 85, 95, 80, 90, false},
         {55, 105, 85, 95, 80, 90, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bind();
        painter->onDrawBegan(at(c.from.x, c.from.y));
        // Taken after the opening circle, so the difference is what the move alone adds: one
        // circle plus the bands.
        size_t before = painter->getPendingWork().size();
        painter->onDrawMoved(at(c.to.x, c.to.y));
        const auto& work = painter->getPendingWork();
        ASSERT_EQ(work.size(), before + 1 + c.bands);
        EXPECT_TRUE(work[before].circular) << "the sample's own circle comes first";
        EXPECT_EQ(std::count_if(work.begin() + before + 1, work.end(), [](auto& r) { return r.circular; }),
                  0);
        EXPECT_EQ(work[before + 1], c.first);
        EXPECT_EQ(work.back(), c.last);
        EXPECT_VEC2_NEAR(painter->getLastSample(), c.to, 1e-3f);
        tick();
    }
}

TEST_F(PaintSamplingTest, BandsOfOtherOperationsAreOnePixelThickAndGapFillingCanBeOff) {
    bind(DRAW_COVER, 25, true);
    painter->onDrawBegan(at(50, 70));
    painter->onDrawMoved(at(53, 70));
    // Entries 0 and 1 are the circles of the two samples, so 2 is the first band. Equal left and
    // right edges mean a single column, since both edges are included.
    EXPECT_EQ(painter->getPendingWork()[2], (DrawRect{50, 50, 45, 95, 50, 70, false}));

    tick();
    bind(DRAW_COPY, 25, false);
    painter->onDrawBegan(at(50, 70));
    painter->onDrawMoved(at(150, 70));
    EXPECT_EQ(painter->getPendingWork().size(), 2u) << "two circles and no bands";
}

TEST_F(PaintSamplingTest, SamplesWithoutABoundStrokeAreIgnored) {
    painter->onDrawBegan(at(50, 50));
    painter->onDrawMoved(at(60, 50));
    EXPECT_TRUE(painter->getPendingWork().empty()) << "nothing bound yet";

    bind();
    painter->onDrawBegan(at(50, 50));
    painter->onDrawEnd();
    // The end of a stroke does not have to unbind at once; the sprite is expected to be gone after
    // two ticks.
    tick();
    tick();
    EXPECT_FALSE(painter->getSprite()) << "the ended stroke is unbound";
    painter->onDrawMoved(at(60, 50));
    EXPECT_TRUE(painter->getPendingWork().empty());

    bind();
    // The parent and the fixture both let go of the sprite. If the painter kept it alive, the next
    // sample would still queue a circle.
    sprite->removeFromParent();
    sprite.reset();
    painter->onDrawBegan(at(50, 50));
    EXPECT_TRUE(painter->getPendingWork().empty()) << "the sprite went with its scene";
}

}  // namespace
}  // namespace velk::test
