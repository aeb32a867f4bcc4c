/*
 * Builds a self-contained scene to try the engine with: create() registers the pack's folders, and
 * build() then fills the layer with a background, a pulsing logo, five moving stars, a titled
 * panel and a tap counter. The pictures go through picture(), which falls back to shapes
 * rasterised here when the pack has none. Once built, the layer is driven by its repeating actions
 * and by a touch listener that hands each touch's start to onTap(). The only state kept between
 * taps is the counter label and its number.
 */
#include "DemoLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "director/Director.h"
#include "files/FileUtils.h"
#include "input/EventDispatcher.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "render/Image.h"
#include "render/TextureCache.h"

namespace velkcat {
namespace {

// Coverage of a pixel by a shape, sampled 4 x 4 so edges come out smooth.
template <class Inside>
eng::Image drawShape(int size, eng::Color4B color, Inside inside) {
    // The shape is tested in a square from -1 to 1 with y up, while image rows run down, hence the
    // "1 -" in the y term. Samples sit at 0.125, 0.375, 0.625 and 0.875 of a pixel, so at size 64
    // the leftmost one maps to 0.125 / 64 * 2 - 1, about -0.996.
    eng::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int s = 0; s < 16; ++s)
                hits +=
                    inside((x + (s % 4 + 0.5f) / 4) / size * 2 - 1, 1 - (y + (s / 4 + 0.5f) / 4) / size * 2);
            // Coverage goes into alpha alone: 8 of 16 hits on an opaque colour give 255 * 8 / 16 =
            // 127. The colour channels keep full strength.
            if (hits)
                image.setPixel(x, y, {color.r, color.g, color.b, static_cast<uint8_t>(color.a * hits / 16)});
        }
    return image;
}

// A five-pointed star filling [-1, 1]^2, tips at radius 1 and notches at 0.45 (even-odd rule).
bool inStar(float x, float y) {
    constexpr int kCorners = 10;
    eng::Vec2 p[kCorners];
    // Corners are 36 degrees apart, starting at the top: i = 0 is the tip (0, 1), i = 1 the notch
    // near (0.26, 0.36).
    for (int i = 0; i < kCorners; ++i) {
        float a = std::numbers::pi_v<float> * i / 5, r = i % 2 ? 0.45f : 1.0f;
        p[i] = {r * std::sin(a), r * std::cos(a)};
    }
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge from 9 to 0 is tested too. The
    // first condition also rules out level edges, which keeps the division from meeting a zero
    // height.
    for (int i = 0, j = kCorners - 1; i < kCorners; j = i++)
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    return inside;
}

// The pack's picture when there is one, else one drawn here and cached under the same name.
eng::SpritePtr picture(const std::string& name, eng::Color4B color, bool star) {
    if (eng::FileUtils::instance().exists(name)) return eng::Sprite::create(name);
    auto& cache = eng::TextureCache::instance();
    // The name alone is the cache key. The colour and shape count only when the texture is first
    // drawn; a later call with the same name gets that texture, whatever it passes. The five stars
    // therefore share one drawing.
    auto texture = cache.contains(name) ? cache.get(name)
                                        : cache.add(name, star ? drawShape(64, color, inStar)
                                                               : drawShape(256, color, [](float x, float y) {
                                                                     return x * x + y * y <= 1;
                                                                 }));
    return eng::Sprite::createWithTexture(texture);
}

struct StarPlace {
    float x, y;  // share of the window
    float spin;  // seconds a turn (negative: the other way)
    eng::Color3B tint;
};

const StarPlace kStars[] = {
    {0.15f, 0.85f, 2.0f, {255, 230, 90}},  {0.85f, 0.85f, -2.5f, {255, 150, 200}},
    {0.12f, 0.42f, 3.0f, {140, 220, 255}}, {0.88f, 0.42f, -1.8f, {180, 255, 150}},
    {0.50f, 0.92f, 2.2f, {255, 190, 120}},
};

}  // namespace

std::shared_ptr<DemoLayer> DemoLayer::create() {
    // The pack's folders, as the game sets them up, so bare names like "xiaoxing.plist" resolve.
    for (auto folder : {"common", "sound", "particle"}) eng::FileUtils::instance().addSearchPath(folder);
    auto layer = std::make_shared<DemoLayer>();
    layer->setName("demo");
    layer->build();
    return layer;
}

void DemoLayer::build() {
    using namespace eng;
    Size win = Director::instance().getWindowSize();
    float unit = std::min(win.width, win.height);

    auto background = LayerColor::create({36, 52, 96, 255}, win.width, win.height);
    background->setName("background");
    addChild(background);

    auto logo = picture("logo.png", {250, 200, 90, 255}, false);
    logo->setName("logo");
    logo->setPosition(win.width / 2, win.height * 0.62f);
    // Whatever the picture's shape, it fits half the window's width and half its height.
    Size pic = logo->getContentSize();
    // In a 768x1024 window the drawn 256-pixel disc gets min(384 / 256, 512 / 256) = 1.5. A
    // picture with no width or height keeps scale 1 instead of dividing by zero.
    float fit = pic.width > 0 && pic.height > 0
                    ? std::min(unit * 0.5f / pic.width, win.height * 0.5f / pic.height)
                    : 1;
    logo->setScale(fit);
    // The scales are absolute and the second step returns to the starting one, so the loop repeats
    // without a jump. With fit at 1.5 the logo swings between 1.5 and 1.62.
    logo->runAction(
        act::repeatForever(act::sequence(act::scaleTo(0.8f, fit * 1.08f), act::scaleTo(0.8f, fit))));
    addChild(logo);

    auto stars = Node::create();
    stars->setName("stars");
    addChild(stars);
    for (auto& place : kStars) {
        auto star = picture("xingxing.png", {255, 255, 255, 255}, true);
        star->setName("star");
        star->setPosition(win.width * place.x, win.height * place.y);
        // A star is a tenth of the window's shorter side wide: 76.8 / 64 = 1.2 for the drawn one
        // at 768x1024. The floor of 1 avoids dividing by a zero width.
        star->setScale(unit * 0.1f / std::max(star->getContentSize().width, 1.0f));
        // The sign of spin picks only the direction, since a duration can't be negative: -2.5
        // becomes -360 degrees in 2.5 seconds. The three actions on a star run side by side
        // because each changes different properties.
        star->runAction(
            act::repeatForever(act::rotateBy(std::fabs(place.spin), place.spin > 0 ? 360.0f : -360.0f)));
        // The two moves are relative and must cancel out, or the star would drift a little further
        // with every round.
        star->runAction(act::repeatForever(
            act::sequence(act::moveBy(1.0f, {0, unit * 0.04f}), act::moveBy(1.0f, {0, -unit * 0.04f}))));
        star->runAction(act::repeatForever(
            act::sequence(act::spawn(act::fadeTo(1.2f, 120), act::tintTo(1.2f, place.tint)),
                          act::spawn(act::fadeTo(1.2f, 255), act::tintTo(1.2f, Color3B::white())))));
        stars->addChild(star);
    }

    auto panel = LayerColor::create({250, 214, 110, 255}, win.width * 0.8f, win.height * 0.12f);
    panel->setName("panel");
    panel->setPosition(win.width * 0.1f, win.height * 0.05f);
    addChild(panel);
    auto title = Label::create("Tap anywhere!", {}, win.height * 0.04f);
    title->setName("title");
    title->setTextColor({90, 50, 20, 255});
    title->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    title->setAnchorPoint({0.5f, 0.5f});
    panel->addChild(title);

    counter_ = Label::create("taps: 0", {}, win.height * 0.03f);
    counter_->setName("taps");
    counter_->setAnchorPoint({0.5f, 0.5f});
    counter_->setPosition(win.width / 2, win.height * 0.22f);
    addChild(counter_);

    auto touch = std::make_shared<TouchListener>();
    // The callback holds a plain pointer to this layer, so it must not be called after the layer
    // is gone. The listener is registered on the background, a child of the layer.
    touch->onBegan = [this](const Touch& t) {
        onTap(t.location);
        return true;
    };
    Director::instance().getEventDispatcher().addSceneGraphListener(touch, background.get());
}

void DemoLayer::onTap(eng::Vec2 at) {
    auto burst = eng::ParticleSystem::create("xiaoxing.plist");
    burst->setName("burst");
    // The touch location is used unconverted as a position in the layer, which is right as long as
    // the layer itself is not moved or scaled.
    burst->setPosition(at);
    // Every tap adds a new node, so without this finished bursts would pile up under the layer.
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, 10);
    eng::Audio::instance().playEffect("click_btn.mp3");
    counter_->setString("taps: " + std::to_string(++taps_));
}

}  // namespace velkcat
