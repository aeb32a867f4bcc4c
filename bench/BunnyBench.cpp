// Bunnymark: rotating, tinted, half-transparent sprites over a full-window background, drawn
// through the scene graph (Sprite -> Renderer -> SdlRenderer batching) and, for the same quads,
// straight through SDL_RenderGeometry. The ratio of the two is what the engine layer costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "BenchDisplay.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "nodes/Sprite.h"

namespace bench {
namespace {

struct Bunny {
    float x, y, rotation, spin;
    eng::Color3B tint;
};

std::vector<Bunny> makeBunnies(int count) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> px(0, kWidth), py(0, kHeight), deg(0, 360), spin(-3, 3);
    std::uniform_int_distribution<int> channel(64, 255);
    std::vector<Bunny> out(static_cast<size_t>(count));
    for (auto& b : out) {
        b = {px(rng),
             py(rng),
             deg(rng),
             spin(rng),
             {static_cast<uint8_t>(channel(rng)), static_cast<uint8_t>(channel(rng)),
              static_cast<uint8_t>(channel(rng))}};
    }
    return out;
}

eng::Image backgroundImage() {
    eng::Image img(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            img.setPixel(x, y, {static_cast<uint8_t>(x / 3), static_cast<uint8_t>(y / 4), 160, 255});
    return img;
}

constexpr uint8_t kAlpha = 128;

// The scene graph: a background sprite and one sprite per bunny, all of one picture.
class EngineBunnies {
public:
    EngineBunnies(int side, int count) : bunnies_(makeBunnies(count)) {
        display();
        scene_ = eng::Scene::create();
        eng::Director::instance().runWithScene(scene_);
        auto bg = eng::Sprite::createWithTexture(eng::Texture::fromImage(backgroundImage()));
        bg->setAnchorPoint({0, 0});
        scene_->addChild(bg);
        auto texture = eng::Texture::fromImage(discImage(side));
        for (auto& b : bunnies_) {
            auto s = eng::Sprite::createWithTexture(texture);
            s->setPosition(b.x, b.y);
            s->setRotation(b.rotation);
            s->setColor(b.tint);
            s->setOpacity(kAlpha);
            scene_->addChild(s);
            sprites_.push_back(s);
        }
        frame();  // uploads the textures
    }
    ~EngineBunnies() { eng::Director::instance().runWithScene(nullptr); }
    void frame() {
        for (size_t i = 0; i < sprites_.size(); ++i)
            sprites_[i]->setRotation(sprites_[i]->getRotation() + bunnies_[i].spin);
        eng::Director::instance().drawScene();
        waitForGpu();
    }

private:
    std::vector<Bunny> bunnies_;
    eng::ScenePtr scene_;
    std::vector<eng::SpritePtr> sprites_;
};

// The same quads by hand: SDL textures, vertices computed in SDL's y-down pixels, one
// SDL_RenderGeometry call for the background and one for all bunnies.
class RawBunnies {
public:
    RawBunnies(int side, int count) : side_(static_cast<float>(side)), bunnies_(makeBunnies(count)) {
        renderer_ = display().renderer().sdl();
        background_ = upload(backgroundImage());
        sprite_ = upload(discImage(side));
        vertices_.resize(bunnies_.size() * 4);
        for (size_t i = 0; i < bunnies_.size(); ++i) {
            const int b = static_cast<int>(i * 4);
            for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(b + k);
        }
        frame();
    }
    ~RawBunnies() {
        SDL_DestroyTexture(background_);
        SDL_DestroyTexture(sprite_);
    }
    void frame() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex bg[4] = {{{0, kHeight}, white, {0, 1}},
                                  {{kWidth, kHeight}, white, {1, 1}},
                                  {{kWidth, 0}, white, {1, 0}},
                                  {{0, 0}, white, {0, 0}}};
        static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, background_, bg, 4, kQuad, 6);

        const float h = side_ / 2;
        static constexpr float kCorner[4][3] = {{-1, -1, 1}, {1, -1, 1}, {1, 1, 0}, {-1, 1, 0}};
        for (size_t i = 0; i < bunnies_.size(); ++i) {
            Bunny& b = bunnies_[i];
            b.rotation += b.spin;
            const float rad = b.rotation * std::numbers::pi_v<float> / 180.0f;
            const float cs = std::cos(rad), sn = std::sin(rad);
            const SDL_Color c{b.tint.r, b.tint.g, b.tint.b, kAlpha};
            for (int k = 0; k < 4; ++k) {
                // Clockwise turn in y-up space, then flipped into SDL's y-down pixels.
                const float lx = kCorner[k][0] * h, ly = kCorner[k][1] * h;
                const float wx = b.x + cs * lx + sn * ly, wy = b.y - sn * lx + cs * ly;
                vertices_[i * 4 + static_cast<size_t>(k)] = {
                    {wx, kHeight - wy}, c, {(kCorner[k][0] + 1) / 2, kCorner[k][2]}};
            }
        }
        SDL_RenderGeometry(renderer_, sprite_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        SDL_RenderFlush(renderer_);
        waitForGpu();
    }

private:
    SDL_Texture* upload(const eng::Image& img) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           img.width(), img.height());
        SDL_UpdateTexture(t, nullptr, img.data(), img.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    }

    SDL_Renderer* renderer_;
    float side_;
    std::vector<Bunny> bunnies_;
    SDL_Texture* background_;
    SDL_Texture* sprite_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

template <class Bunnies>
void runFrames(benchmark::State& state, int side) {
    Bunnies bunnies(side, static_cast<int>(state.range(0)));
    for (auto _ : state) bunnies.frame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
    state.counters["sprites/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

// Median time of a few engine frames of `count` sprites.
double engineFrameMs(int side, int count) {
    EngineBunnies bunnies(side, count);
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        bunnies.frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The largest sprite count whose engine frame still takes at most 16.67 ms, within 5 %.
void fitSixtyFps(benchmark::State& state, int side) {
    constexpr double kBudgetMs = 1000.0 / 60.0;
    int fits = 0;
    for (auto _ : state) {
        int lo = 0, hi = 250;
        while (hi < 1 << 20 && engineFrameMs(side, hi) <= kBudgetMs) {
            lo = hi;
            hi *= 2;
        }
        while (hi - lo > std::max(1, lo / 20)) {
            int mid = (lo + hi) / 2;
            (engineFrameMs(side, mid) <= kBudgetMs ? lo : hi) = mid;
        }
        fits = lo;
    }
    state.counters["sprites"] = fits;
}

void registerBunnies() {
    struct Size {
        int side;
        std::vector<int64_t> counts;
    };
    for (const Size& s : {Size{32, {1000, 5000, 20000}}, Size{128, {250, 1000, 4000}}}) {
        const std::string px = std::to_string(s.side) + "px";
        // Each engine run right before its raw twin, so that a change in machine load between
        // them skews the ratio as little as possible.
        for (int64_t n : s.counts) {
            benchmark::RegisterBenchmark(
                ("bunny/engine/" + px).c_str(),
                [side = s.side](benchmark::State& st) { runFrames<EngineBunnies>(st, side); })
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(
                ("bunny/raw/" + px).c_str(),
                [side = s.side](benchmark::State& st) { runFrames<RawBunnies>(st, side); })
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        benchmark::RegisterBenchmark(("bunny/fit-60fps/" + px).c_str(),
                                     [side = s.side](benchmark::State& st) { fitSixtyFps(st, side); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

const bool registered = (registerBunnies(), true);

}  // namespace
}  // namespace bench
