// The painting object on a canvas of the tests' own: a 200 x 150 white canvas shown on a sprite
// whose bottom-left corner is at window point (100, 200), so canvas point (x, y) is window point
// (100 + x, 200 + y), and a source of the same size whose every pixel says where it is
// (red = x, green = its row from the top, blue 7, alpha 200). A tick is three frames.
#pragma once

#include <optional>
#include <string>

#include "GameHarness.h"
#include "nodes/Sprite.h"
#include "paint/PictureFolder.h"
#include "paint/VelkDrawManager.h"

namespace velk::test {

class PaintTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 150;
    static constexpr eng::Vec2 kOrigin{100, 200};
    static constexpr eng::Color4B kWhite{255, 255, 255, 255};

    // The source's pixel at canvas point (x, y), y up.
    static eng::Color4B sourceAt(int x, int y) {
        return {static_cast<uint8_t>(x), static_cast<uint8_t>(kHeight - y), 7, 200};
    }

    void SetUp() override {
        pictures.write("canvas.png", kWidth, kHeight, kWhite);
        pictures.write("source.png", kWidth, kHeight,
                       [](int x, int row) { return sourceAt(x, kHeight - row); });
        pictures.write("narrow.png", kWidth - 1, kHeight, eng::Color4B{0, 0, 0, 255});
        game.emplace(options());
        pictures.addSearchPath();
        sprite =
            eng::Sprite::createWithTexture(eng::Texture::fromImage(*eng::Image::loadAsset("canvas.png")));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(kOrigin);
        game->scene().addChild(sprite, 100);  // over the root layers
        painter = VelkDrawManager::getInstance();
    }
    void TearDown() override {
        sprite.reset();
        game.reset();
    }
    virtual HarnessOptions options() const { return {}; }

    void bind(DRAWTYPE type = DRAW_COPY, int radius = 25, bool isAuto = true,
              const std::string& source = "source.png") {
        painter->addDrawImage(sprite, "canvas.png", source, type, radius, isAuto);
    }
    // A canvas point in the window.
    static eng::Vec2 at(float x, float y) { return kOrigin + eng::Vec2{x, y}; }
    // The canvas's pixel at (x, y), y up (y = kHeight is the top row).
    eng::Color4B canvasAt(int x, int y) const { return painter->getInitImage()->pixel(x, kHeight - y); }
    bool painted(int x, int y) const { return canvasAt(x, y) != kWhite; }
    void tick() { game->frames(3); }

    PictureFolder pictures;
    std::optional<GameHarness> game;
    std::shared_ptr<eng::Sprite> sprite;
    VelkDrawManager* painter = nullptr;
};

}  // namespace velk::test
