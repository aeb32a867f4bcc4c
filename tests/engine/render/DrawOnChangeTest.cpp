// Frames drawn only when something visible changed: a still screen draws nothing on the next
// frame, while a moved, recoloured, hidden or repainted node, or a picture changed in place, gets
// a frame; a frame redrawn only where it changed looks exactly as one drawn whole; and the area
// found changed covers a moved draw's old and new place, or the whole window where frames differ
// in kind.
#include <memory>

#include "RenderFixture.h"
#include "nodes/Sprite.h"
#include "render/FrameRecord.h"

using namespace eng;

namespace {

class DrawOnChange : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto& d = Director::instance();
        background = Sprite::createWithTexture(solidTexture(kSize, kSize, {20, 40, 60, 255}));
        background->setAnchorPoint({0, 0});
        scene->addChild(background);
        mark = Sprite::createWithTexture(solidTexture(8, 8, {250, 200, 10, 255}));
        mark->setPosition(20, 20);
        scene->addChild(mark);
        d.setDrawEveryFrame(true);
        frames(2);  // the first frame is drawn whole; the second finds nothing new
    }
    // Steps one frame; whether it drew anything.
    bool frameDrawn() {
        auto& d = Director::instance();
        const size_t before = d.drawnFrames();
        frames(1);
        return d.drawnFrames() != before;
    }
    Image onScreen() {
        auto img = display->renderer().readPixels();
        EXPECT_TRUE(img.has_value());
        return img ? std::move(*img) : Image{};
    }

    std::shared_ptr<Sprite> background, mark;
};

TEST_F(DrawOnChange, AStillScreenDrawsNothingAndAnyVisibleChangeDrawsAFrame) {
    EXPECT_FALSE(frameDrawn());
    EXPECT_EQ(display->renderer().drawCallsLastFrame(), 0);
    EXPECT_EQ(display->renderer().pixelsFilledLastFrame(), 0);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    auto paintable = std::make_shared<Image>(solidImage(8, 8, {0, 0, 0, 255}));
    auto canvas = Texture::fromShared(paintable);
    const Case cases[] = {
        {"moved", [&] { mark->setPosition(30, 20); }},
        {"scaled", [&] { mark->setScale(1.5f); }},
        {"turned", [&] { mark->setRotation(10); }},
        {"recoloured",
         [&] {
             mark->setColor({255, 0, 0});
         }},
        {"faded", [&] { mark->setOpacity(100); }},
        {"hidden", [&] { mark->setVisible(false); }},
        {"shown again", [&] { mark->setVisible(true); }},
        {"another picture", [&] { mark->setTexture(canvas); }},
        {"picture painted in place",
         [&] {
             const_cast<Image&>(*paintable).setPixel(1, 1, {255, 255, 255, 255});
             canvas->pixelsChanged({1, 1, 1, 1});
         }},
        {"picture replaced",
         [&] {
             canvas->update(solidImage(8, 8, {0, 255, 0, 255}));
         }},
        {"node added",
         [&] {
             scene->addChild(Sprite::createWithTexture(solidTexture(4, 4, {1, 2, 3, 255})));
         }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(frameDrawn()) << c.what;
        EXPECT_GT(display->renderer().drawCallsLastFrame(), 0) << c.what;
        EXPECT_FALSE(frameDrawn()) << "the frame after: " << c.what;
    }
}

TEST_F(DrawOnChange, AFrameRedrawnWhereItChangedLooksAsOneDrawnWhole) {
    auto& d = Director::instance();
    for (int step = 1; step <= 4; ++step) {
        mark->setPosition(20.0f + 7.3f * static_cast<float>(step), 20.0f + 3.1f * static_cast<float>(step));
        mark->setRotation(17.0f * static_cast<float>(step));
        ASSERT_TRUE(frameDrawn());
        // Only the mark's old and new places were drawn: far less than the window.
        EXPECT_LT(display->renderer().pixelsFilledLastFrame(), kSize * kSize / 2.0) << "step " << step;
        const Image partial = onScreen();
        d.drawScene();
        const Image whole = onScreen();
        ASSERT_EQ(partial.width(), whole.width());
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                ASSERT_EQ(partial.pixel(x, y), whole.pixel(x, y))
                    << "step " << step << " at " << x << ", " << y;
    }
}

// Records of a frame of two quads, the second one at `x`.
struct TwoQuads {
    FrameRecord record;
    explicit TwoQuads(float x, const Texture* second = nullptr, bool extra = false) {
        record.start({100, 100});
        record.beginFrame({0, 0, 0, 255});
        quad(0, 0, 100);
        quad(x, 10, 10, second);
        if (extra) quad(50, 50, 10);
    }
    void quad(float x, float y, float side, const Texture* texture = nullptr) {
        const Vec2 corners[4] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        record.drawQuad(texture, corners, uvs, {255, 255, 255, 255}, BlendMode::Alpha);
    }
};

TEST(FrameRecordChange, TheChangedAreaCoversWhatMovedBeforeAndAfterOrTheWholeWindow) {
    const Rect window{0, 0, 100, 100};
    EXPECT_EQ(TwoQuads(10).record.changedArea(TwoQuads(10).record), Rect{}) << "the same frame";
    // A 10-point quad moved from x 10 to x 40 at y 10: both places, a point wider on each side.
    EXPECT_EQ(TwoQuads(40).record.changedArea(TwoQuads(10).record), Rect(9, 9, 42, 12)) << "moved";
    EXPECT_EQ(TwoQuads(10, nullptr, true).record.changedArea(TwoQuads(10).record), window) << "one draw more";

    auto picture = Texture::fromImage(solidImage(2, 2, {1, 2, 3, 255}));
    const TwoQuads before(10, picture.get());
    picture->update(solidImage(2, 2, {9, 9, 9, 255}));
    EXPECT_EQ(TwoQuads(10, picture.get()).record.changedArea(before.record), Rect(9, 9, 12, 12))
        << "the picture's pixels changed";

    TwoQuads drawsIntoTarget(10);
    auto target = Texture::renderTarget(4, 4);
    drawsIntoTarget.record.pushTarget(*target);
    drawsIntoTarget.record.popTarget();
    EXPECT_EQ(drawsIntoTarget.record.changedArea(drawsIntoTarget.record), window) << "a render target drawn";

    FrameRecord bigger;
    bigger.start({200, 100});
    EXPECT_EQ(bigger.changedArea(TwoQuads(10).record), Rect(0, 0, 200, 100)) << "the window resized";
}

}  // namespace

namespace {

using FilledArea = RenderTest;

// What a frame fills is counted inside its clips and the window: a redrawn part of the window
// counts as that part.
TEST_F(FilledArea, CountsWhatTheClipsLeaveOfEachDraw) {
    auto& r = display->renderer();
    auto picture = solidTexture(4, 4, {9, 9, 9, 255});
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto square = [&](float x, float y, float side) {
        const Vec2 corners[4] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
        r.drawQuad(picture.get(), corners, uvs, {255, 255, 255, 255}, BlendMode::Alpha);
    };
    r.beginFrameWithin({0, 0, 0, 255}, Rect(0, 0, 32, 64));
    r.pushClip(Rect(10, 10, 10, 10));
    square(0, 0, 40);   // 10 x 10 of it inside the clip
    square(15, 15, 2);  // wholly inside
    square(30, 30, 4);  // wholly outside
    r.popClip();
    square(28, 0, 8);  // half inside the frame's area
    r.endFrame();
    EXPECT_DOUBLE_EQ(r.pixelsFilledLastFrame(), 100 + 4 + 32);

    // Without a clip, the window (64 x 64) is the limit: a picture far larger counts what it covers.
    r.beginFrame({0, 0, 0, 255});
    square(48, 48, 32);
    square(-1000, -1000, 5000);
    r.endFrame();
    EXPECT_DOUBLE_EQ(r.pixelsFilledLastFrame(), 16 * 16 + 64 * 64);
}

}  // namespace
