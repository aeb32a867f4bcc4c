// The feeding scene's particles and sounds. Particles: kibble tumbling out of a bag
// ("maoliang.plist") and water streaming out of the bottle ("penshui.plist"), both falling
// from the spout for as long as the pour lasts; dust puffing up from the broom ("yan.plist")
// while it is dragged; hearts rising from a kiss ("xin.plist"); and the burst of fish bits when
// a fish is eaten ("yuzha.plist"). Sounds: munching and lapping (loops while the cat eats or
// drinks), kibble rattling into the bowl, water pouring (a loop), a kiss and the kiss's
// smooches, a bouncing ball (a loop of bounces, one a half second as the ball jumps), the
// broom sweeping (a loop), a chomp for an eaten fish, and a chime of hearts.
#include <cmath>

#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "paint/Canvas.h"
#include "paint/Shapes.h"
#include "particle/Emitter.h"
#include "sound/Synth.h"

namespace assetgen {
namespace {

using synth::Voice;
using synth::Wave;

constexpr double kStream = 600;  // seconds: longer than any pour or drag, which remove them
constexpr double kPeak = 0.85;

Canvas kibbleBit() {
    Canvas c(16, 14);
    cairo_t* cr = c.cr();
    shape::ellipse(cr, 8, 7, 6.5, 5);
    shape::fillOutlined(cr, Rgb::hex(0xC07C3E), Rgb::hex(0x7A4A1F), 1.5);
    return c;
}

Canvas waterBit() {
    Canvas c(22, 22);
    cairo_t* cr = c.cr();
    shape::circle(cr, 11, 11, 9);
    shape::fillOutlined(cr, Rgb::hex(0xE8F6FF), Rgb::hex(0xB9E2FF), 1.5);
    shape::circle(cr, 8, 8, 3);
    palette::white.use(cr);
    cairo_fill(cr);
    return c;
}

Canvas puff() {
    Canvas c(40, 40);
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(20, 20, 2, 20, 20, 19);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    return c;
}

Canvas heartBit() {
    Canvas c(40, 36);
    cairo_t* cr = c.cr();
    shape::heart(cr, 20, 18, 34);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0xE0E0E0), 1.5);
    return c;
}

Emitter pour(const char* texture, double size, int count, double speed) {
    Emitter e;
    e.maxParticles = count;
    e.duration = kStream;
    e.lifespan = {0.55, 0.1};
    e.angle = {250, 10};
    e.speed = {speed, 30};
    e.gravityY = -600;
    e.startSize = {size, size * 0.25};
    e.finishSize = {size * 0.9, size * 0.2};
    e.rotationStart = {0, 180};
    e.rotationEnd = {180, 180};
    e.sourceVarianceX = 4;
    e.sourceVarianceY = 4;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOneMinusSrcAlpha;
    e.textureFileName = texture;
    return e;
}

Emitter kibbleStream() {
    Emitter e = pour("particle/liangli.png", 14, 60, 90);
    e.startColor = {1, 1, 1, 1};
    e.finishColor = {1, 1, 1, 1};
    return e;
}

Emitter waterStream() {
    Emitter e = pour("particle/shuili.png", 16, 120, 120);
    e.lifespan = {0.55, 0.08};
    e.startColor = {0.35, 0.7, 1, 1};
    e.finishColor = {0.55, 0.82, 1, 0.6};
    return e;
}

Emitter dust() {
    Emitter e;
    e.maxParticles = 40;
    e.duration = kStream;
    e.lifespan = {0.8, 0.2};
    e.angle = {100, 40};
    e.speed = {70, 30};
    e.gravityY = 30;
    e.startSize = {26, 8};
    e.finishSize = {60, 12};
    e.startColor = {0.92, 0.86, 0.78, 0.85};
    e.finishColor = {0.95, 0.92, 0.88, 0};
    e.sourceVarianceX = 22;
    e.sourceVarianceY = 6;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOneMinusSrcAlpha;
    e.textureFileName = "particle/yanwu.png";
    return e;
}

Emitter hearts() {
    Emitter e;
    e.maxParticles = 30;
    e.duration = kStream;
    e.lifespan = {1.4, 0.3};
    e.angle = {90, 35};
    e.speed = {110, 30};
    e.gravityY = 20;
    e.startSize = {30, 10};
    e.finishSize = {46, 10};
    e.rotationStart = {0, 20};
    e.rotationEnd = {0, 30};
    e.startColor = {1, 0.35, 0.55, 1};
    e.startColorVariance = {0, 0.15, 0.15, 0};
    e.finishColor = {1, 0.6, 0.75, 0};
    e.sourceVarianceX = 20;
    e.sourceVarianceY = 10;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOneMinusSrcAlpha;
    e.textureFileName = "particle/xinxin.png";
    return e;
}

Emitter fishBits() {
    Emitter e;
    e.angle = {90, 180};
    e.lifespan = {0.7, 0.2};
    e.speed = {180, 60};
    e.gravityY = -300;
    e.startSize = {18, 6};
    e.finishSize = {8, 3};
    e.startColor = {0.45, 0.75, 1, 1};
    e.startColorVariance = {0.2, 0.2, 0, 0};
    e.finishColor = {1, 1, 1, 0};
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOneMinusSrcAlpha;
    e.textureFileName = "particle/shuili.png";
    e.burst(24, 0.1);
    return e;
}

// Soft crunches, a few a second, for as long as the cat chews.
Sound munching() {
    Sound s(1.0, true);
    Random random(401);
    for (double t = 0; t < 1.0; t += 0.25) {
        synth::noise(s, {t, 0.06, 700, 3500, 0.8}, random);
        synth::noise(s, {t + 0.07, 0.05, 900, 4200, 0.5}, random);
    }
    s.normalize(kPeak * 0.8);
    return s;
}

// Quick little laps: a wet blip twice a second and a half.
Sound lapping() {
    Sound s(0.8, true);
    Random random(402);
    for (double t = 0; t < 0.8; t += 0.2) {
        synth::play(s, {t, 0.06, 900, 1700, Wave::Sine, {0.002, 0.03, 0.2, 0.03}, 0.6});
        synth::noise(s, {t + 0.02, 0.03, 1500, 5000, 0.25}, random);
    }
    s.normalize(kPeak * 0.8);
    return s;
}

Sound kibbleRattle() {
    Sound s(1.2);
    Random random(403);
    for (int i = 0; i < 60; ++i)
        synth::noise(s, {random.between(0, 1.1), 0.012, 2500, 8000, random.between(0.2, 0.6)}, random);
    s.normalize(kPeak);
    return s;
}

Sound pouringWater() {
    Sound s(1.5, true);
    Random random(404);
    for (double t = 0; t < 1.5; t += 0.01)
        synth::noise(s, {t, 0.06, 600, 3000, random.between(0.1, 0.2)}, random);
    for (int i = 0; i < 20; ++i) {
        const double f = random.between(500, 1100);
        synth::play(s, {random.between(0, 1.4), 0.05, f, f * 1.6, Wave::Sine, {0.005, 0.03, 0.2, 0.02}, 0.3});
    }
    s.normalize(kPeak * 0.75);
    return s;
}

// "Mwah": a pop of the lips and a rising hum.
Sound smack() {
    Sound s(0.45);
    Random random(405);
    synth::play(s, {0, 0.22, 330, 520, Wave::Triangle, {0.01, 0.08, 0.5, 0.06}, 0.4});
    synth::noise(s, {0.2, 0.03, 800, 5000, 0.8}, random);
    s.normalize(kPeak);
    return s;
}

Sound smooches() {
    Sound s(1.5);
    Random random(406);
    for (double t : {0.0, 0.5, 1.0}) {
        synth::play(s, {t, 0.18, 360, 560, Wave::Triangle, {0.01, 0.06, 0.5, 0.05}, 0.35});
        synth::noise(s, {t + 0.16, 0.03, 800, 5000, 0.7}, random);
    }
    s.normalize(kPeak);
    return s;
}

// A boing every half second: the ball jumps once in that time.
Sound bouncing() {
    Sound s(0.5, true);
    synth::play(s, {0, 0.18, 180, 90, Wave::Sine, {0.002, 0.05, 0.4, 0.05}, 0.8});
    synth::play(s, {0, 0.25, 420, 700, Wave::Triangle, {0.005, 0.1, 0.3, 0.05}, 0.25});
    s.normalize(kPeak * 0.8);
    return s;
}

Sound sweeping() {
    Sound s(1.0, true);
    Random random(407);
    for (double t = 0; t < 1.0; t += 0.5) {
        synth::noise(s, {t, 0.28, 1500, 6000, 0.6}, random);
        synth::noise(s, {t + 0.25, 0.2, 1200, 5000, 0.35}, random);
    }
    s.normalize(kPeak * 0.7);
    return s;
}

Sound chomp() {
    Sound s(0.4);
    Random random(408);
    synth::noise(s, {0, 0.05, 600, 3000, 0.9}, random);
    synth::noise(s, {0.12, 0.05, 700, 3500, 0.7}, random);
    synth::play(s, {0.22, 0.12, 880, 1320, Wave::Sine, {0.005, 0.05, 0.3, 0.05}, 0.3});
    s.normalize(kPeak);
    return s;
}

Sound heartChime() {
    Sound s(0.9);
    synth::bell(s, 0, synth::midiHz(84), 0.6, 0.5);
    synth::bell(s, 0.12, synth::midiHz(88), 0.6, 0.45);
    synth::bell(s, 0.24, synth::midiHz(91), 0.7, 0.4);
    s.normalize(kPeak);
    return s;
}

void build(Pack& pack) {
    pack.addPicture("particle/liangli.png", kibbleBit());
    pack.addPicture("particle/shuili.png", waterBit());
    pack.addPicture("particle/yanwu.png", puff());
    pack.addPicture("particle/xinxin.png", heartBit());
    pack.addEmitter("particle/maoliang.plist", kibbleStream());
    pack.addEmitter("particle/penshui.plist", waterStream());
    pack.addEmitter("particle/yan.plist", dust());
    pack.addEmitter("particle/xin.plist", hearts());
    pack.addEmitter("particle/yuzha.plist", fishBits());

    pack.addSound("sound/chidongxi.mp3", munching());
    pack.addSound("sound/hedongxi.mp3", lapping());
    pack.addSound("sound/daodongxi.mp3", kibbleRattle());
    pack.addSound("sound/daoshui.mp3", pouringWater());
    pack.addSound("sound/qinqin.mp3", smack());
    pack.addSound("sound/qinwen.mp3", smooches());
    pack.addSound("sound/qiu.mp3", bouncing());
    pack.addSound("sound/saoba.mp3", sweeping());
    pack.addSound("sound/chiyu.mp3", chomp());
    pack.addSound("sound/heart.mp3", heartChime());
}

const PartRegistration registration("feeding-effects", build);

}  // namespace
}  // namespace assetgen
