// What drawing leaves out or simplifies: subtrees whose drawn opacity is 1 or less, sprites
// wholly outside the window, blank pictures, and the blending of opaque pictures shown at full
// opacity.
#include <string>

#include "nodes/Sprite.h"
#include "nodes/WidgetTestSupport.h"

using namespace eng;

class DrawSkip : public WidgetTest {
protected:
    RecordingRenderer renderer;
};

TEST_F(DrawSkip, SubtreesDrawnAtOpacityOneOrLessAreLeftOut) {
    struct Case {
        uint8_t parent, child;
        bool drawn;
    };
    // The cascade is what counts: 128 x 3 / 255 rounds to 2 (drawn), 100 x 3 / 255 to 1 (not).
    const Case cases[] = {
        {255, 255, true}, {255, 2, true},  {255, 1, false}, {255, 0, false},
        {1, 255, false},  {0, 255, false}, {128, 3, true},  {100, 3, false},
    };
    for (const Case& c : cases) {
        auto parent = addNode("parent");
        parent->setPosition(100, 100);
        parent->setOpacity(c.parent);
        auto sprite = Sprite::createWithTexture(plainTexture(8, 8));
        sprite->setOpacity(c.child);
        auto grandchild = Sprite::createWithTexture(plainTexture(4, 4));
        sprite->addChild(grandchild);
        parent->addChild(sprite);
        renderer.record(*scene);
        EXPECT_EQ(renderer.draws.size(), c.drawn ? 2u : 0u)
            << "parent " << int(c.parent) << ", child " << int(c.child);
        parent->removeFromParent();
    }
}

TEST_F(DrawSkip, OpaquePicturesAtFullOpacityAreDrawnWithoutBlending) {
    Image holed(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            holed.setPixel(x, y, {255, 255, 255, static_cast<uint8_t>(x == 3 ? 254 : 255)});
    struct Case {
        const char* what;
        TexturePtr texture;
        uint8_t opacity;
        BlendMode asked, drawn;
    };
    const Case cases[] = {
        {"opaque", plainTexture(4, 4), 255, BlendMode::Alpha, BlendMode::None},
        {"one translucent pixel", Texture::fromImage(holed), 255, BlendMode::Alpha, BlendMode::Alpha},
        {"faded", plainTexture(4, 4), 254, BlendMode::Alpha, BlendMode::Alpha},
        {"additive", plainTexture(4, 4), 255, BlendMode::Additive, BlendMode::Additive},
    };
    for (const Case& c : cases) {
        auto sprite = Sprite::createWithTexture(c.texture);
        sprite->setOpacity(c.opacity);
        sprite->setBlendMode(c.asked);
        scene->addChild(sprite);
        renderer.record(*sprite);
        ASSERT_EQ(renderer.draws.size(), 1u) << c.what;
        EXPECT_EQ(renderer.draws[0].blend, c.drawn) << c.what;
        sprite->removeFromParent();
    }
}

TEST_F(DrawSkip, SpritesWhollyOutsideTheWindowOrBlankAreLeftOut) {
    // The recording renderer's window is 768 x 1024.
    struct Case {
        const char* what;
        Vec2 at;
        float rotation;
        bool blank;
        BlendMode blend;
        bool drawn;
    };
    const Case cases[] = {
        {"inside", {100, 100}, 0, false, BlendMode::Alpha, true},
        {"half over the left edge", {0, 100}, 0, false, BlendMode::Alpha, true},
        {"left of the window", {-5, 100}, 0, false, BlendMode::Alpha, false},
        {"above the window", {100, 1030}, 0, false, BlendMode::Alpha, false},
        {"right of it, a corner turned in", {773, 100}, 45, false, BlendMode::Alpha, true},
        {"right of it, square", {773, 100}, 0, false, BlendMode::Alpha, false},
        {"blank", {100, 100}, 0, true, BlendMode::Alpha, false},
        {"blank, added", {100, 100}, 0, true, BlendMode::Additive, false},
        {"blank, replacing what is below", {100, 100}, 0, true, BlendMode::None, true},
    };
    for (const Case& c : cases) {
        // 8 x 8 pixels around its centre.
        auto sprite =
            Sprite::createWithTexture(plainTexture(8, 8, {255, 255, 255, uint8_t(c.blank ? 0 : 255)}));
        sprite->setPosition(c.at);
        sprite->setRotation(c.rotation);
        sprite->setBlendMode(c.blend);
        scene->addChild(sprite);
        renderer.record(*sprite);
        EXPECT_EQ(renderer.draws.size(), c.drawn ? 1u : 0u) << c.what;
        sprite->removeFromParent();
    }
}
