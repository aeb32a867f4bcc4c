#include "RenderFixture.h"
#include "nodes/Layer.h"
#include "nodes/Sprite.h"

using eng::Color4B;

namespace {

constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class SpriteDrawTest : public RenderBackendTest {};

TEST_P(SpriteDrawTest, TintedHalfTransparentRotatedSpriteLandsOnTheRotatedQuad) {
    scene->addChild(eng::LayerColor::create(kBlue));
    // A 24x8 strip hanging from its left-middle point; a quarter turn clockwise points it down.
    auto s = eng::Sprite::createWithTexture(solidTexture(24, 8, kWhite));
    s->setAnchorPoint({0, 0.5f});
    s->setPosition(32, 32);
    s->setRotation(90);
    s->setColor({255, 0, 0});
    s->setOpacity(128);
    scene->addChild(s);

    auto img = drawFrame();
    const Color4B halfRedOverBlue{128, 0, 127, 255};
    struct Probe {
        int x, y;
        bool inside;
    };
    // The turned strip covers x 28..36, y 8..32.
    const Probe probes[] = {
        {32, 20, true},  {30, 12, true},  {34, 29, true},
        {32, 44, false},  // where a counter-clockwise turn would put it
        {44, 32, false},  // where the unturned strip would be
        {32, 4, false},  {24, 20, false}, {40, 20, false},
    };
    for (auto& p : probes) {
        EXPECT_TRUE(colorNear(pixelAt(img, p.x, p.y), p.inside ? halfRedOverBlue : kBlue, 3))
            << "at (" << p.x << ", " << p.y << ")";
    }
}

TEST_P(SpriteDrawTest, FlipsAndTextureRectPickTheRightTexels) {
    // Quadrants, texture rows top first: red top-left, green top-right, blue bottom-left, white bottom-right.
    eng::Image quadrants(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            quadrants.setPixel(x, y, y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite));
    auto texture = eng::Texture::fromImage(quadrants);

    struct Case {
        const char* what;
        bool flipX, flipY;
        eng::Rect rect;  // empty: the whole texture
        Color4B topLeft, bottomRight;
    };
    const Case cases[] = {
        {"plain", false, false, {}, kRed, kWhite},
        {"flipped in x", true, false, {}, kGreen, kBlue},
        {"flipped in y", false, true, {}, kBlue, kGreen},
        {"top-right quarter", false, false, {8, 0, 8, 8}, kGreen, kGreen},
    };
    for (auto& c : cases) {
        scene->removeAllChildren();
        auto s = eng::Sprite::createWithTexture(texture);
        if (c.rect.size.width > 0) s->setTextureRect(c.rect);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        s->setPosition(32, 32);
        scene->addChild(s);
        auto img = drawFrame();
        // Centred at (32, 32): the whole texture covers 24..40, a quarter 28..36.
        const int d = c.rect.size.width > 0 ? 2 : 4;
        EXPECT_TRUE(colorNear(pixelAt(img, 32 - d, 32 + d), c.topLeft, 2)) << c.what;
        EXPECT_TRUE(colorNear(pixelAt(img, 32 + d, 32 - d), c.bottomRight, 2)) << c.what;
        if (c.rect.size.width > 0) {
            EXPECT_EQ(s->getContentSize(), eng::Size(8, 8));
            EXPECT_TRUE(colorNear(pixelAt(img, 26, 26), kBlack, 0)) << c.what;
        }
    }
}

TEST_P(SpriteDrawTest, OpacityAndColourCascadeFromParents) {
    auto parent = eng::Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 128, 0});
    scene->addChild(parent);
    auto s = eng::Sprite::createWithTexture(solidTexture(16, 16, kWhite));
    s->setOpacity(128);
    s->setPosition(16, 16);
    parent->addChild(s);
    auto layer = eng::LayerColor::create({0, 255, 255, 255}, 16, 16);
    layer->setPosition(40, 40);
    parent->addChild(layer);

    auto img = drawFrame();
    // Sprite: a quarter of (255, 128, 0) over black. Layer: half of (0, 128, 0).
    EXPECT_TRUE(colorNear(pixelAt(img, 16, 16), {64, 32, 0, 255}, 3));
    EXPECT_TRUE(colorNear(pixelAt(img, 48, 48), {0, 64, 0, 255}, 3));
    // The image's rows run top first: the sprite near the bottom sits in its last rows.
    EXPECT_TRUE(colorNear(img.pixel(16, kSize - 1 - 16), {64, 32, 0, 255}, 3));
    EXPECT_TRUE(colorNear(img.pixel(16, 16), kBlack, 0));

    parent->setVisible(false);
    img = drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(img, 16, 16), kBlack, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 48, 48), kBlack, 0));
}

TEST_P(SpriteDrawTest, UpdatedTextureIsSeenOnTheNextFrame) {
    auto texture = solidTexture(16, 16, kRed);
    auto s = eng::Sprite::createWithTexture(texture);
    s->setPosition(32, 32);
    scene->addChild(s);
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(), 32, 32), kRed, 0));

    texture->update(solidImage(16, 16, kGreen));
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(), 32, 32), kGreen, 0));
    // A new size makes a new GPU copy.
    texture->update(solidImage(32, 32, kBlue));
    s->setTexture(texture);
    auto img = drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(img, 18, 18), kBlue, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 14, 14), kBlack, 0));
}

TEST_P(SpriteDrawTest, APictureChangedInPlaceSendsOnlyTheChangedRectangle) {
    // A 32 x 16 picture shared with its painter, drawn with its bottom-left corner at (8, 8).
    auto canvas = std::make_shared<eng::Image>(solidImage(32, 16, kRed));
    auto texture = eng::Texture::fromShared(canvas);
    auto s = eng::Sprite::createWithTexture(texture);
    s->setAnchorPoint({0, 0});
    s->setPosition(8, 8);
    scene->addChild(s);
    drawFrame();
    auto& renderer = display->renderer();
    const uint64_t before = renderer.bytesUploaded();

    // Columns 4..10 of rows 2..4 (rows top first) turn green: window x 12..18, y 19..21.
    for (int y = 2; y < 5; ++y)
        for (int x = 4; x < 11; ++x) canvas->setPixel(x, y, kGreen);
    texture->pixelsChanged({4, 2, 7, 3});
    auto img = drawFrame();
    EXPECT_EQ(renderer.bytesUploaded() - before, 7u * 3u * 4u) << "7 x 3 pixels of 4 bytes";
    EXPECT_TRUE(colorNear(pixelAt(img, 12, 21), kGreen, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 18, 19), kGreen, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 11, 20), kRed, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 19, 20), kRed, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 15, 22), kRed, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 15, 18), kRed, 0));

    // Two changes before a draw go up together; a rectangle reaching outside is cut to the picture.
    const auto paintBlue = [&](int left, int top) {
        for (int y = top; y < top + 3; ++y)
            for (int x = left; x < left + 3; ++x) canvas->setPixel(x, y, kBlue);
    };
    paintBlue(1, 1);
    texture->pixelsChanged({1, 1, 3, 3});
    paintBlue(29, 13);
    texture->pixelsChanged({29, 13, 5, 5});
    const uint64_t second = renderer.bytesUploaded();
    img = drawFrame();
    EXPECT_EQ(renderer.bytesUploaded() - second, 31u * 15u * 4u) << "columns 1..31, rows 1..15";
    EXPECT_TRUE(colorNear(pixelAt(img, 10, 21), kBlue, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 38, 9), kBlue, 0));
    EXPECT_TRUE(colorNear(pixelAt(img, 15, 20), kGreen, 0));
}

INSTANTIATE_RENDER_BACKENDS(SpriteDrawTest);

// Textures outlive renderers: a closed window takes its GPU copies with it, and the next
// renderer uploads the kept pixels again.
TEST_F(RenderTest, TexturesSurviveTheirRenderer) {
    auto texture = solidTexture(16, 16, kGreen);
    auto s = eng::Sprite::createWithTexture(texture);
    s->setPosition(32, 32);
    scene->addChild(s);
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(), 32, 32), kGreen, 0));
    EXPECT_NE(texture->nativeHandle, nullptr);

    display.reset();
    EXPECT_EQ(texture->nativeHandle, nullptr);
    openDisplay(kSize, kSize, "opengles2");
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(), 32, 32), kGreen, 0));

    display->renderer().forgetTextures();  // what a lost GPU context does
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(), 32, 32), kGreen, 0));
}

}  // namespace
