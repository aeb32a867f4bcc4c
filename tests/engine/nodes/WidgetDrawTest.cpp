// What the widgets put on screen, read back from a headless display on both backends: the cut
// of a progress bar's picture, a label's glyphs inside its box, particles where they fly and a
// streak along its trail.
#include "SourceTree.h"
#include "nodes/Label.h"
#include "nodes/Layer.h"
#include "nodes/MotionStreak.h"
#include "nodes/ParticleSystem.h"
#include "nodes/ProgressBar.h"
#include "render/RenderFixture.h"

using namespace eng;

namespace {

constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

class WidgetDraw : public RenderBackendTest {
protected:
    void SetUp() override {
        RenderBackendTest::SetUp();
        scene->addChild(LayerColor::create(kBlue));
    }
};

TEST_P(WidgetDraw, ProgressBarShowsTheRevealedPartOfItsPictureUncut) {
    // 32 x 32, rows top first: the top half red, the bottom half green; the left half of each
    // row a shade darker, so a squeezed picture would show.
    Image picture(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            Color4B c = y < 16 ? kRed : kGreen;
            if (x < 16) c = {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2), 0, 255};
            picture.setPixel(x, y, c);
        }
    auto across = ProgressBar::createWithTexture(Texture::fromImage(picture));
    across->setPercentage(50);
    scene->addChild(across);  // at (0, 0): window x 0..32, y 0..32
    auto upward =
        ProgressBar::createWithTexture(Texture::fromImage(picture), ProgressBar::Direction::BottomToTop);
    upward->setPosition(32, 32);
    upward->setPercentage(50);
    scene->addChild(upward);  // window x 32..64, y 32..64

    auto img = drawFrame();
    const Color4B darkRed{127, 0, 0, 255}, darkGreen{0, 127, 0, 255};
    struct Probe {
        int x, y;
        Color4B expected;
    };
    const Probe probes[] = {
        {4, 28, darkRed},    {12, 4, darkGreen},  // the left half, unsqueezed
        {20, 28, kBlue},     {28, 4, kBlue},      // the hidden right half
        {36, 36, darkGreen}, {60, 44, kGreen},    // the bottom half of the picture, at the bottom
        {36, 52, kBlue},     {60, 60, kBlue},     // the hidden top half
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(colorNear(pixelAt(img, p.x, p.y), p.expected, 3)) << "at (" << p.x << ", " << p.y << ")";
}

TEST_P(WidgetDraw, LabelInksOnlyInsideItsBox) {
    // The fixture font's solid blocks, drawn from its 20-pixel strike enlarged.
    auto label = Label::create("AB", sourceTree("tests/engine/fixtures/fonts/blocks.json").string(), 24);
    label->setTextColor(kRed);
    label->setPosition(32, 32);
    scene->addChild(label);
    Rect box = label->getBoundingBox();
    auto img = drawFrame();
    int inside = 0, outside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Color4B p = pixelAt(img, x, y);
            if (p.r < 200 || p.b > 60) continue;
            (box.contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST_P(WidgetDraw, ParticlesDrawWhereTheyFlyInTheirColour) {
    ParticleConfig c;
    c.maxParticles = 1;
    c.life = {10, 0};
    c.emissionRate = 600;
    c.startSize = {12, 0};
    c.endSize = {-1, 0};
    c.startColor.value = {0, 1, 0, 1};
    c.endColor.value = {0, 1, 0, 1};
    auto system = ParticleSystem::createWithConfig(c, solidTexture(4, 4, kWhite));
    system->setPosition(16, 16);
    scene->addChild(system);
    frames(1);
    system->setPosition(48, 48);  // the particle stays where it was emitted
    frames(1);
    auto img = drawFrame();
    EXPECT_TRUE(colorNear(pixelAt(img, 16, 16), kGreen, 3));
    EXPECT_TRUE(colorNear(pixelAt(img, 21, 11), kGreen, 3));
    EXPECT_TRUE(colorNear(pixelAt(img, 24, 16), kBlue, 3));
    EXPECT_TRUE(colorNear(pixelAt(img, 48, 48), kBlue, 3));
}

TEST_P(WidgetDraw, StreakPaintsAlongItsTrail) {
    auto streak = MotionStreak::createWithTexture(1.0f, 2, 8, {255, 255, 255}, solidTexture(4, 4, kWhite));
    scene->addChild(streak);
    for (int x = 4; x <= 60; x += 4) {
        streak->setPosition(static_cast<float>(x), 32);
        frames(1);
    }
    auto img = drawFrame();
    int previous = 0;
    for (int x : {12, 32, 56}) {
        int r = pixelAt(img, x, 32).r;  // white over blue, fainter where the trail is older
        EXPECT_GT(r, 150) << "on the trail at x " << x;
        EXPECT_GT(r, previous) << "brighter towards the head, at x " << x;
        previous = r;
        EXPECT_TRUE(colorNear(pixelAt(img, x, 40), kBlue, 3)) << "above the stroke at x " << x;
        EXPECT_TRUE(colorNear(pixelAt(img, x, 24), kBlue, 3)) << "below the stroke at x " << x;
    }
}

INSTANTIATE_RENDER_BACKENDS(WidgetDraw);

}  // namespace
