// Re-making a 512 x 512 texture from an image, as painting does once per tick in which a pixel
// changed: in place (Texture::update) and as a new texture on the sprite. Each iteration draws
// the frame that uploads it; "frame-only" is the same frame with nothing to upload.
#include <benchmark/benchmark.h>

#include "BenchDisplay.h"
#include "core/Scene.h"
#include "director/Director.h"
#include "nodes/Sprite.h"

namespace bench {
namespace {

constexpr int kSide = 512;

struct OneSprite {
    OneSprite() : image(discImage(kSide)) {
        display();
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        sprite = eng::Sprite::createWithTexture(eng::Texture::fromImage(image));
        sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        scene->addChild(sprite);
        draw();
    }
    ~OneSprite() { eng::Director::instance().runWithScene(nullptr); }
    void draw() {
        eng::Director::instance().drawScene();
        waitForGpu();
    }
    eng::Image image;
    eng::ScenePtr scene;
    eng::SpritePtr sprite;
};

void BM_TextureFrameOnly(benchmark::State& state) {
    OneSprite s;
    for (auto _ : state) s.draw();
}

void BM_TextureUpdate(benchmark::State& state) {
    OneSprite s;
    for (auto _ : state) {
        s.image.setPixel(1, 1, {static_cast<uint8_t>(state.iterations()), 0, 0, 255});
        s.sprite->getTexture()->update(s.image);
        s.draw();
    }
}

void BM_TextureNewFromImage(benchmark::State& state) {
    OneSprite s;
    for (auto _ : state) {
        s.sprite->setTexture(eng::Texture::fromImage(s.image));
        s.draw();
    }
}

BENCHMARK(BM_TextureFrameOnly)->Name("texture-512/frame-only")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextureUpdate)->Name("texture-512/update")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextureNewFromImage)
    ->Name("texture-512/new-texture")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace bench
