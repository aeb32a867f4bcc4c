/*
 * Checks the window renderer by drawing small scenes and looking at the pixels and the number of
 * draw calls. A test passes its draws as a lambda to frame(), which opens a frame on a clear
 * colour, runs them, reads the pixels back and closes the frame. Probes then compare single
 * pixels, while drawCallsLastFrame() tells how far neighbouring draws were merged. That count
 * belongs to the latest finished frame, so it has to be read before another one is drawn. Quads,
 * clips and probes share one coordinate space with y growing upward.
 */
#include <functional>

#include "RenderFixture.h"
#include "core/Diagnostics.h"
#include "nodes/Layer.h"
#include "nodes/Sprite.h"

using eng::BlendMode;
using eng::Color4B;

namespace {

// The display and the scene come from the base fixture. quad() only submits geometry, so it
// belongs inside a lambda given to frame().
class WindowRendererTest : public RenderBackendTest {
protected:
    eng::WindowRenderer& r() { return display->renderer(); }

    // A quad over the window rectangle `rect` in one colour, textured or not.
    void quad(const eng::Rect& rect, Color4B color, const eng::Texture* texture = nullptr,
              BlendMode blend = BlendMode::Alpha) {
        // Corners run bottom left, bottom right, top right, top left; the uvs below follow the
        // same order.
        const eng::Vec2 corners[4] = {
            rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
        // v is 1 at the lower edge and 0 at the upper one, so the texture's first row ends up at
        // the top of the rectangle.
        const eng::Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        r().drawQuad(texture, corners, uvs, color, blend);
    }
    // Runs `draw` inside a frame and returns what it drew.
    eng::Image frame(const std::function<void()>& draw, Color4B clear = {0, 0, 0, 255}) {
        r().beginFrame(clear);
        draw();
        // Pixels are read while the frame is still open, after the draws and before endFrame(). A
        // failed read gives an empty image instead of dereferencing nothing.
        auto img = r().readPixels();
        r().endFrame();
        return img ? std::move(*img) : eng::Image{};
    }
};

TEST_P(WindowRendererTest, ConsecutiveDrawsShareOneCallUntilTextureBlendOrClipChanges) {
    // Both textures hold the same white pixels, so a split between them can only come from their
    // being different textures.
    auto a = solidTexture(4, 4, {255, 255, 255, 255});
    auto b = solidTexture(4, 4, {255, 255, 255, 255});
    const eng::Rect box{0, 0, 8, 8};
    struct Case {
        const char* what;
        std::function<void()> draws;
        int calls;
    };
    // A call ends only when neighbouring draws differ in state. Ten quads that alternate two
    // textures differ at each step and need 10 calls, while ten with one texture need 1.
    const Case cases[] = {
        {"one texture",
         [&] {
             for (int i = 0; i < 10; ++i) quad(box, {}, a.get());
         },
         1},
        {"two textures in turn",
         [&] {
             for (int i = 0; i < 10; ++i) quad(box, {}, i % 2 ? a.get() : b.get());
         },
         10},
        {"two blend modes in turn",
         [&] {
             for (int i = 0; i < 10; ++i)
                 quad(box, {}, a.get(), i % 2 ? BlendMode::Alpha : BlendMode::Additive);
         },
         10},
        {"plain colour, then one texture",
         [&] {
             // Having no texture counts as a state of its own: three plain quads make one call and
             // three textured ones a second.
             for (int i = 0; i < 3; ++i) quad(box, {});
             for (int i = 0; i < 3; ++i) quad(box, {}, a.get());
         },
         2},
        {"a clip in between",
         [&] {
             quad(box, {}, a.get());
             // The three quads are identical, so only the clip can separate them: one call before
             // it, one under it and one after it is popped.
             r().pushClip({0, 0, 4, 4});
             quad(box, {}, a.get());
             r().popClip();
             quad(box, {}, a.get());
         },
         3},
    };
    for (auto& c : cases) {
        frame(c.draws);
        EXPECT_EQ(r().drawCallsLastFrame(), c.calls) << c.what;
    }

    // Through the scene graph: a background and twenty sprites of one picture.
    scene->addChild(eng::LayerColor::create({0, 0, 255, 255}));
    for (int i = 0; i < 20; ++i) {
        auto s = eng::Sprite::createWithTexture(a);
        s->setPosition(static_cast<float>(i * 3), 30);
        // Each sprite gets its own position and angle, which must not split the batch. The
        // untextured background is one call and the twenty sprites are the other.
        s->setRotation(static_cast<float>(i * 10));
        scene->addChild(s);
    }
    drawFrame();
    EXPECT_EQ(r().drawCallsLastFrame(), 2);
}

TEST_P(WindowRendererTest, NestedClipsIntersect) {
    auto img = frame([&] {
        r().pushClip({0, 0, 40, 40});
        // The outer clip covers 0 to 40 and this one 20 to 60 on both axes, so the white quad may
        // only show from 20 to 40.
        r().pushClip({20, 20, 40, 40});
        quad({0, 0, 64, 64}, {255, 255, 255, 255});
        r().popClip();
        quad({0, 0, 10, 10}, {255, 0, 0, 255});  // inside the outer clip only
        r().popClip();
        quad({54, 54, 10, 10}, {0, 255, 0, 255});  // unclipped again
    });
    // The probes sit right on the borders: 20 and 39 are inside, 19 and 40 outside, so a clip
    // includes its lower edge and excludes its upper one.
    const struct {
        int x, y;
        Color4B c;
    } probes[] = {
        {20, 20, {255, 255, 255, 255}}, {39, 39, {255, 255, 255, 255}}, {19, 30, {0, 0, 0, 255}},
        {40, 30, {0, 0, 0, 255}},       {30, 40, {0, 0, 0, 255}},       {5, 5, {255, 0, 0, 255}},
        {60, 60, {0, 255, 0, 255}},
    };
    for (auto& p : probes)
        EXPECT_TRUE(colorNear(pixelAt(img, p.x, p.y), p.c, 0)) << "at " << p.x << ", " << p.y;

    // An empty intersection draws nothing.
    img = frame([&] {
        // The clips 0 to 10 and 30 to 40 do not touch. One probe lies in each, so applying just
        // one of them, or none, would leave a white pixel.
        r().pushClip({0, 0, 10, 10});
        r().pushClip({30, 30, 10, 10});
        quad({0, 0, 64, 64}, {255, 255, 255, 255});
        r().popClip();
        r().popClip();
    });
    EXPECT_TRUE(colorNear(pixelAt(img, 5, 5), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 35, 35), {0, 0, 0, 255}, 0));
}

TEST_P(WindowRendererTest, BlendModesCombineWithWhatIsBelow) {
    // A texel (0, 100, 0) at half alpha over dark red; as premultiplied data it means twice as much green.
    auto texel = solidTexture(4, 4, {0, 100, 0, 128});
    struct Case {
        BlendMode mode;
        Color4B expected;
    };
    // Half alpha over (100, 0, 0): Alpha gives 100/2 red and 100/2 green; Additive keeps all the
    // red and adds 50 green; None replaces the colour; Premultiplied halves the red but adds the
    // full 100 green.
    const Case cases[] = {
        {BlendMode::Alpha, {50, 50, 0, 255}},
        {BlendMode::Additive, {100, 50, 0, 255}},
        {BlendMode::None, {0, 100, 0, 255}},
        {BlendMode::Premultiplied, {50, 100, 0, 255}},
    };
    for (auto& c : cases) {
        // SDL's software renderer has no premultiplied blending; it falls back to plain alpha.
        if (software() && c.mode == BlendMode::Premultiplied) continue;
        auto img = frame(
            [&] {
                quad({16, 16, 32, 32}, {255, 255, 255, 255}, texel.get(), c.mode);
            },
            {100, 0, 0, 255});
        // 128/255 is slightly more than a half, so the tolerance of 2 absorbs rounding.
        EXPECT_TRUE(colorNear(pixelAt(img, 32, 32), c.expected, 2))
            << "blend mode " << static_cast<int>(c.mode);
        // This point is outside the quad, which spans 16 to 48, and must keep the clear colour
        // exactly.
        EXPECT_TRUE(colorNear(pixelAt(img, 8, 8), {100, 0, 0, 255}, 0));
    }
}

TEST_P(WindowRendererTest, QuadsAndTriangleListsShareABatch) {
    auto white = solidTexture(4, 4, {255, 255, 255, 255});
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255};
    // One triangle over the bottom-left corner, and two quads given as a triangle list.
    const eng::Vertex triangle[3] = {
        {{0, 0}, green, {0, 0}}, {{20, 0}, green, {1, 0}}, {{0, 20}, green, {0, 1}}};
    const int triangleIndices[3] = {0, 1, 2};
    eng::Vertex twoQuads[8];
    // The squares span 44 to 52 and 54 to 62, leaving a two-pixel gap that the probe at (52, 48)
    // checks.
    const float xs[2] = {44, 54};
    for (int q = 0; q < 2; ++q) {
        const eng::Vec2 corners[4] = {{xs[q], 44}, {xs[q] + 8, 44}, {xs[q] + 8, 52}, {xs[q], 52}};
        for (int i = 0; i < 4; ++i) twoQuads[q * 4 + i] = {corners[i], red, {0, 0}};
    }
    // Each square is split along the diagonal from its first to its third corner; the second
    // square's indices are the first's plus 4.
    const int quadIndices[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    auto img = frame([&] {
        quad({30, 10, 10, 10}, red, white.get());
        r().drawTriangles(white.get(), triangle, 3, triangleIndices, 3, BlendMode::Alpha);
        r().drawTriangles(white.get(), twoQuads, 8, quadIndices, 12, BlendMode::Alpha);
        quad({30, 30, 10, 10}, red, white.get());
    });
    // Two quads and two triangle lists share texture, blend mode and clip, so they merge although
    // each list numbers its vertices from 0.
    EXPECT_EQ(r().drawCallsLastFrame(), 1);
    // (15, 15) is inside the triangle's bounding box but beyond its slanted edge, where x + y =
    // 20, so it must stay black.
    const struct {
        int x, y;
        Color4B c;
    } probes[] = {
        {35, 15, red}, {3, 3, green}, {15, 15, {0, 0, 0, 255}},
        {48, 48, red}, {58, 48, red}, {52, 48, {0, 0, 0, 255}},
        {35, 35, red},
    };
    for (auto& p : probes)
        EXPECT_TRUE(colorNear(pixelAt(img, p.x, p.y), p.c, 0)) << "at " << p.x << ", " << p.y;
}

TEST_P(WindowRendererTest, RegionsOfOneAtlasDrawTheirOwnTexelsInOneCall) {
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    eng::Image halves(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) halves.setPixel(x, y, x < 4 ? red : green);
    auto atlas = eng::Texture::fromImage(halves);
    auto left = eng::Texture::region(atlas, 0, 0, 4, 4, "left");
    auto right = eng::Texture::region(atlas, 4, 0, 4, 4, "right");
    auto img = frame([&] {
        quad({0, 0, 16, 16}, white, left.get());
        quad({32, 0, 16, 16}, white, right.get());
    });
    // The regions are separate texture objects, yet they share the atlas and therefore one call.
    EXPECT_EQ(r().drawCallsLastFrame(), 1);
    // Away from the edge between the halves, where filtering mixes them.
    EXPECT_TRUE(colorNear(pixelAt(img, 4, 8), red, 0));
    // Four texels are stretched over 16 pixels, so x = 8 falls between the second and third red
    // texels and filtering mixes red with red.
    EXPECT_TRUE(colorNear(pixelAt(img, 8, 8), red, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 40, 8), green, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 44, 8), green, 0));
}

TEST_P(WindowRendererTest, BadTrianglesAreRefused) {
    eng::clearProblems();
    const eng::Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {}},
                              {{64, 0}, {255, 255, 255, 255}, {}},
                              {{0, 64}, {255, 255, 255, 255}, {}}};
    // Indices 0 and 1 are valid, but 7 lies beyond the three vertices, so one bad index must
    // refuse the whole list.
    const int badIndices[3] = {0, 1, 7};
    auto img = frame([&] { r().drawTriangles(nullptr, v, 3, badIndices, 3, BlendMode::Alpha); });
    // (2, 2) is well inside the triangle and would be white if it had been drawn.
    EXPECT_TRUE(colorNear(pixelAt(img, 2, 2), {0, 0, 0, 255}, 0));
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::Other), 1u);
}

INSTANTIATE_RENDER_BACKENDS(WindowRendererTest);

}  // namespace
