// What a paint pass does to the canvas: which pixels a brush circle and a band reach (the
// canvas's edges, row 0 never, the top row at y = height), and the three operations' arithmetic
// — copy, clear (40 % toward the source per pass) and cover (weighted by the distance from the
// centre, never below 0 or above 1).
#include "PaintSession.h"

namespace velk::test {
namespace {

using PaintPixelsTest = PaintTest;

TEST_F(PaintPixelsTest, ABrushCirclePaintsStrictlyInsideItsRadius) {
    bind();
    painter->onDrawBegan(at(100, 100));
    tick();
    struct Case {
        int x, y;
        bool painted;
    };
    for (auto c : {Case{100, 100, true}, Case{124, 100, true}, Case{125, 100, false}, Case{76, 100, true},
                   Case{75, 100, false}, Case{100, 124, true}, Case{100, 125, false}, Case{117, 117, true},
                   Case{118, 118, false}}) {
        EXPECT_EQ(painted(c.x, c.y), c.painted) << "(" << c.x << ", " << c.y << ")";
        if (c.painted) {
            EXPECT_EQ(canvasAt(c.x, c.y), sourceAt(c.x, c.y)) << "copied from the same place";
        }
    }
}

TEST_F(PaintPixelsTest, OnlyThePartInsideTheCanvasIsPaintedAndRowZeroNever) {
    bind(DRAW_COPY, 10, false);
    painter->onDrawBegan(at(-5, 70));          // over the left edge
    painter->onDrawBegan(at(kWidth + 3, 70));  // over the right edge
    painter->onDrawBegan(at(40, kHeight));     // centred on the top row
    painter->onDrawBegan(at(90, 0));           // centred on row 0, below the picture
    tick();
    EXPECT_TRUE(painted(0, 70));
    EXPECT_TRUE(painted(4, 70));
    EXPECT_FALSE(painted(5, 70));
    EXPECT_TRUE(painted(kWidth - 1, 70));
    EXPECT_FALSE(painted(kWidth - 8, 70));
    EXPECT_TRUE(painted(40, kHeight)) << "y = height is the picture's top row";
    EXPECT_EQ(canvasAt(40, kHeight), sourceAt(40, kHeight));
    EXPECT_TRUE(painted(90, 1)) << "the bottom row of the picture is y = 1";
    EXPECT_EQ(canvasAt(90, 1), sourceAt(90, 1));
    EXPECT_FALSE(painted(120, 1)) << "nothing spilled into another row";
}

TEST_F(PaintPixelsTest, WorkWhollyOutsideTheCanvasChangesNothingAndKeepsTheTexture) {
    auto shown = sprite->getTexture();
    bind();
    painter->onDrawBegan(at(-100, -100));
    painter->onDrawMoved(at(-100, 1000));
    painter->decodeLineVector({500, 10}, true);
    painter->setRadius(0);
    painter->decodeLineVector({90, 0}, false);  // x 85..95 on row 0 only
    tick();
    EXPECT_FALSE(painter->getChanged());
    EXPECT_EQ(sprite->getTexture(), shown) << "no texture is rebuilt for an unchanged canvas";
}

TEST_F(PaintPixelsTest, CopyIsTheSameTwiceAndClearMovesFortyPercentPerPass) {
    struct Case {
        DRAWTYPE type;
        int samples;   // brush circles over the pixel in one pass
        uint8_t red;   // canvas 255, source red = x = 100
        uint8_t blue;  // canvas 255, source 7
    };
    for (auto c : {Case{DRAW_COPY, 1, 100, 7}, Case{DRAW_COPY, 2, 100, 7},
                   // trunc(255 * 0.6 + 100 * 0.4) = 193, then trunc(193 * 0.6 + 40) = 155
                   Case{DRAW_CLEAR, 1, 193, 155}, Case{DRAW_CLEAR, 2, 155, 95}}) {
        SCOPED_TRACE(c.type * 10 + c.samples);
        painter->clearDrawImage("canvas.png");
        bind(c.type, 25, false);
        for (int i = 0; i < c.samples; ++i) painter->onDrawMoved(at(100, 60));
        tick();
        EXPECT_EQ(canvasAt(100, 60).r, c.red);
        EXPECT_EQ(canvasAt(100, 60).b, c.blue);
    }
}

TEST_F(PaintPixelsTest, CoverWeighsTheSourceByTheDistanceFromTheCentre) {
    bind(DRAW_COVER, 25, false);
    painter->onDrawBegan(at(100, 60));
    tick();
    struct Case {
        int x, y;
        uint8_t blue;  // canvas 255, source 7
    };
    // a = (25 - d) / 25; blue = trunc(255 (1 - a) + 7 a).
    for (auto c : {Case{100, 60, 7}, Case{110, 60, 106}, Case{100, 40, 205}, Case{106, 68, 106},
                   Case{124, 60, 245}, Case{125, 60, 255}}) {
        EXPECT_EQ(canvasAt(c.x, c.y).b, c.blue) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST_F(PaintPixelsTest, CoverBeyondTheRadiusKeepsTheCanvas) {
    // A band reaches pixels farther from its centre than the radius: their weight would be
    // below 0 (blue 304.6 as a byte: 48); it is held at 0 and the canvas stays.
    bind(DRAW_COVER, 25, false);
    painter->onDrawCoverImage(DrawRect{70, 130, 60, 60, 100, 60, false}, 130, 60);
    painter->onDrawCoverImage(DrawRect{70, 130, 60, 60, 100, 60, false}, 100, 60);
    EXPECT_EQ(canvasAt(130, 60), kWhite);
    EXPECT_EQ(canvasAt(100, 60), sourceAt(100, 60));

    painter->setRadius(0);
    painter->onDrawCoverImage(DrawRect{90, 90, 60, 60, 90, 60, false}, 90, 60);
    EXPECT_EQ(canvasAt(90, 60), kWhite) << "a brush of no size weighs nothing";
}

}  // namespace
}  // namespace velk::test
