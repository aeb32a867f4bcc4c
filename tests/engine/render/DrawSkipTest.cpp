// What drawing leaves out or simplifies: subtrees whose drawn opacity is 1 or less, and the
// blending of opaque pictures shown at full opacity.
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
