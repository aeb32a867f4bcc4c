// The paint tick: queued work is painted every 0.05 s, and the sprite shows the canvas from the
// first tick in which a pixel changed, each later change sent as its rectangle; the end of a stroke is taken
// only after the work queued before it; canvases keep their paint from stroke to stroke until cleared; a
// stroke whose source is missing or smaller than the canvas paints nothing and is reported once.
#include <algorithm>

#include "PaintSession.h"

#include "core/Diagnostics.h"

namespace velk::test {
namespace {

using PaintTickTest = PaintTest;

// Counts the problem messages that contain part anywhere in their text. A message that holds it
// twice still counts once, so a result of 1 means one report, not one mention.
size_t reportsAbout(std::string_view part) {
    auto messages = eng::problemMessages();
    return static_cast<size_t>(std::count_if(messages.begin(), messages.end(),
                                             [&](const std::string& m) { return m.find(part) != m.npos; }));
}

TEST_F(PaintTickTest, TheCanvasIsShownAtItsFirstChangeAndThenChangedInPlace) {
    bind();
    auto shown = sprite->getTexture();
    painter->onDrawBegan(at(20, 20));
    for (int x = 21; x < 120; x += 3) painter->onDrawMoved(at(static_cast<float>(x), 40));
    game->frames(2);
    EXPECT_EQ(sprite->getTexture(), shown) << "touches only queue work";
    EXPECT_FALSE(painted(20, 20));

    game->frames(1);
    auto first = sprite->getTexture();
    EXPECT_NE(first, shown);
    EXPECT_TRUE(painter->getPendingWork().empty());
    EXPECT_TRUE(painted(20, 20));
    ASSERT_TRUE(first->pixels());
    EXPECT_EQ(first->pixels()->pixel(20, kHeight - 20), sourceAt(20, 20)) << "the texture shows the canvas";

    tick();
    EXPECT_EQ(sprite->getTexture(), first) << "nothing queued, nothing rebuilt";
    const auto generation = first->generation();
    painter->onDrawMoved(at(150, 40));
    tick();
    EXPECT_EQ(sprite->getTexture(), first) << "the canvas is painted in place";
    EXPECT_GT(first->generation(), generation);
    EXPECT_EQ(first->pixels()->pixel(150, kHeight - 40), sourceAt(150, 40));
    // A brush of radius 25 at (150, 40) and the bands filling back to the last sample (117, 40),
    // each 25 up and down and 5 to either side: x 112..174, y 15..65, rows 85..135 top first. That rectangle
    // is what the texture is told changed.
    EXPECT_EQ(painter->getChangedRegion(), (eng::PixelRect{112, 85, 63, 51}));
}

TEST_F(PaintTickTest, TheEndOfAStrokeComesAfterItsQueuedWork) {
    bind();
    painter->onDrawBegan(at(30, 30));
    painter->onDrawMoved(at(80, 30));
    painter->onDrawEnd();
    EXPECT_EQ(painter->getSourceCache().size(), 1u);

    // Taking the end needs two ticks: this one paints the queue with the sprite still bound, and
    // the next, which finds no work, unbinds it and drops the source.
    tick();
    EXPECT_TRUE(painted(80, 30)) << "the last sample is painted";
    EXPECT_TRUE(painter->getSprite()) << "still bound while work was painted";
    EXPECT_EQ(painter->getSourceCache().size(), 1u);

    tick();
    EXPECT_FALSE(painter->getSprite());
    EXPECT_TRUE(painter->getSourceCache().empty());
    EXPECT_FALSE(painter->getStrokeEnded());
    EXPECT_EQ(painter->getCanvasCache().size(), 1u) << "canvases are kept";
}

TEST_F(PaintTickTest, AStrokeStartedBeforeTheEndWasTakenGoesOn) {
    bind();
    painter->onDrawBegan(at(30, 30));
    tick();
    painter->onDrawEnd();
    // A new touch after the end calls that end off. Otherwise the two ticks below would unbind the
    // sprite and the move to (90, 30) would paint nothing.
    painter->onDrawBegan(at(60, 30));
    tick();
    tick();
    EXPECT_TRUE(painter->getSprite());
    EXPECT_EQ(painter->getSourceCache().size(), 1u);
    painter->onDrawMoved(at(90, 30));
    tick();
    EXPECT_TRUE(painted(90, 30));
}

TEST_F(PaintTickTest, ACanvasKeepsItsPaintUntilCleared) {
    bind();
    painter->onDrawBegan(at(30, 30));
    painter->onDrawEnd();
    tick();
    tick();

    // The first stroke's end has unbound the sprite by now, so the second stroke has to bind it
    // again. The canvas comes back from the cache with its paint.
    bind();
    painter->onDrawBegan(at(150, 100));
    tick();
    EXPECT_TRUE(painted(30, 30)) << "the second stroke continues the first one's paint";
    EXPECT_TRUE(painted(150, 100));
    auto shown = sprite->getTexture();

    painter->clearDrawImage("canvas.png");
    EXPECT_FALSE(painted(30, 30));
    EXPECT_FALSE(painted(150, 100));
    EXPECT_EQ(sprite->getTexture(), shown) << "clearing leaves the sprite alone";
    EXPECT_EQ(painter->getCanvasCache().size(), 1u);

    // Clearing changed the canvas image but built no texture, so a fresh sample is needed before
    // the sprite can show the cleared canvas.
    painter->onDrawMoved(at(100, 60));
    tick();
    auto image = sprite->getTexture()->pixels();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(100, kHeight - 60), sourceAt(100, 60));
    EXPECT_EQ(image->pixel(30, kHeight - 30), kWhite)
        << "the sprite shows the cleared canvas from the first tick on";
}

TEST_F(PaintTickTest, AMissingOrTooSmallSourcePaintsNothingAndIsReportedOnce) {
    struct Case {
        const char* source;
        const char* report;
    };
    // The second source is 199 wide against a canvas of 200: a single missing column is enough to
    // refuse it.
    for (auto c :
         {Case{"nosuch.png", "nosuch.png"}, Case{"narrow.png", "narrow.png (199 x 150) is smaller than"}}) {
        SCOPED_TRACE(c.source);
        game->expectProblem(c.report);
        auto shown = sprite->getTexture();
        bind(DRAW_COPY, 25, true, c.source);
        painter->onDrawBegan(at(100, 75));
        painter->onDrawMoved(at(10, 5));
        painter->onDrawMoved(at(190, 140));
        tick();
        // More work after the first tick gives the painter a second chance to report the same
        // source, which the count of 1 below rules out.
        painter->onDrawMoved(at(100, 75));
        painter->onDrawEnd();
        tick();
        tick();
        EXPECT_FALSE(painted(100, 75));
        EXPECT_EQ(sprite->getTexture(), shown);
        EXPECT_TRUE(painter->getPendingWork().empty()) << "the work is dropped, not kept";
        EXPECT_FALSE(painter->getSprite()) << "the stroke still ends";
        EXPECT_EQ(reportsAbout(c.source), 1u);
    }
}

class PaintOnScreenTest : public PaintTest {
protected:
    // SetUp calls options() once the object is fully built, so this override is the one used and
    // the game starts with pixels on, ready for pixelAt.
    HarnessOptions options() const override { return {.pixels = true}; }
};

TEST_F(PaintOnScreenTest, APaintedStrokeShowsOnScreen) {
    pictures.write("red.png", kWidth, kHeight, eng::Color4B{230, 20, 20, 255});
    bind(DRAW_COPY, 25, true, "red.png");
    painter->onDrawBegan(at(40, 75));
    painter->onDrawMoved(at(160, 75));
    tick();
    // Samples were given at x = 40 and 160 alone; finding red at 100 as well shows that the gap
    // between two samples is filled.
    for (float x : {40.0f, 100.0f, 160.0f}) {
        auto seen = game->pixelAt(at(x, 75));
        EXPECT_GT(seen.r, 200) << x;
        EXPECT_LT(seen.g, 60) << x;
    }
    // This point is 65 above the stroke at y = 75, well outside the radius of 25. Green tells the
    // two apart: 255 on the white canvas, 20 in the paint.
    auto untouched = game->pixelAt(at(100, 140));
    EXPECT_GT(untouched.g, 200) << "the canvas stays white away from the stroke";
}

}  // namespace
}  // namespace velk::test
