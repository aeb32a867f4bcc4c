// The spa's particles and sounds. The three particle files ride on a tool while it is dragged:
// the shower's spray ("pentou.plist", out of the nozzle, down to the left), the dryer's warm
// air ("chuifengjiyan.plist"; the game turns it by -135 degrees, so it is made to blow along
// 45 degrees and comes out to the left) and the puff's sparkles ("xingguang.plist"). A drag
// can last as long as the child likes, so they emit for ten minutes, far longer than any drag,
// and stop when the tool is put down. The sounds: a brush's swish, the shower's hiss and the
// dryer's whirr (both seamless loops), and the snip of the clipper.
#include <cmath>

#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "paint/Canvas.h"
#include "paint/Gradient.h"
#include "paint/Shapes.h"
#include "particle/Emitter.h"
#include "sound/Synth.h"

namespace assetgen {
namespace {

using synth::NoiseBurst;
using synth::Voice;
using synth::Wave;

constexpr double kToolStream = 600;  // seconds
constexpr double kPeak = 0.85;

// A round white droplet with a bright glint; the particle colour makes it water.
Canvas droplet() {
    Canvas c(28, 28);
    cairo_t* cr = c.cr();
    shape::circle(cr, 14, 14, 11);
    Gradient::radial(11, 11, 1, 14, 14, 11)
        .stop(0, 1, 1, 1, 1)
        .stop(0.7, 1, 1, 1, 0.75)
        .stop(1, 0.85, 0.85, 0.85, 0.95)
        .fill(cr);
    shape::circle(cr, 10, 10, 3.5);
    palette::white.use(cr);
    cairo_fill(cr);
    return c;
}

// A soft curl of air.
Canvas gust() {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 24, 24, 15, M_PI * 0.2, M_PI * 1.75);
    cairo_set_line_width(cr, 9);
    palette::white.withAlpha(0.45).use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4.5);
    palette::white.use(cr);
    cairo_stroke(cr);
    return c;
}

Emitter spray() {
    Emitter e;
    e.maxParticles = 220;
    e.duration = kToolStream;
    e.lifespan = {0.45, 0.1};
    e.angle = {225, 13};
    e.speed = {500, 80};
    e.gravityY = -450;
    e.startSize = {17, 5};
    e.finishSize = {9, 3};
    e.startColor = {0.36, 0.7, 1, 1};
    e.startColorVariance = {0.1, 0.1, 0, 0};
    e.finishColor = {0.6, 0.86, 1, 0.2};
    e.sourceVarianceX = e.sourceVarianceY = 8;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOneMinusSrcAlpha;
    e.textureFileName = "particle/shuidi.png";
    return e;
}

Emitter warmAir() {
    Emitter e;
    e.maxParticles = 36;
    e.duration = kToolStream;
    e.lifespan = {0.7, 0.2};
    e.angle = {45, 16};
    e.speed = {300, 60};
    e.startSize = {34, 8};
    e.finishSize = {70, 12};
    e.rotationStart = {0, 180};
    e.rotationEnd = {-360, 180};
    e.startColor = {0.6, 0.82, 1, 1};
    e.finishColor = {0.9, 0.95, 1, 0};
    e.sourceVarianceX = e.sourceVarianceY = 10;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOneMinusSrcAlpha;
    e.textureFileName = "particle/feng.png";
    return e;
}

Emitter sparkles() {
    Emitter e;
    e.maxParticles = 80;
    e.duration = kToolStream;
    e.lifespan = {1.0, 0.3};
    e.angle = {90, 180};
    e.speed = {110, 50};
    e.gravityY = -70;
    e.startSize = {42, 12};
    e.finishSize = {6, 3};
    e.rotationStart = {0, 180};
    e.rotationEnd = {360, 180};
    e.startColor = {1, 0.85, 0.9, 1};
    e.startColorVariance = {0, 0.15, 0.1, 0};
    e.finishColor = {1, 1, 0.7, 0};
    e.sourceVarianceX = 34;
    e.sourceVarianceY = 22;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOne;
    e.textureFileName = "xingxing.png";
    return e;
}

Sound swish() {
    Sound s(0.45);
    Random random(111);
    synth::noise(s, {0, 0.2, 1800, 6500, 0.7}, random);
    synth::noise(s, {0.17, 0.22, 1400, 5200, 0.55}, random);
    s.normalize(kPeak);
    return s;
}

Sound showerHiss() {
    Sound s(2.0, true);
    Random random(112);
    for (double t = 0; t < 2.0; t += 0.01)
        synth::noise(s, {t, 0.07, 2200, 9000, random.between(0.16, 0.3)}, random);
    for (double t = 0; t < 2.0; t += 0.03) synth::noise(s, {t, 0.1, 250, 1200, 0.12}, random);
    // Drops pattering on the tiles.
    for (int i = 0; i < 26; ++i) {
        const double pitch = random.between(1400, 3200);
        synth::play(s, {random.between(0, 2.0),
                        0.025,
                        pitch,
                        pitch * 1.4,
                        Wave::Sine,
                        {0.001, 0.02, 0.1, 0.02},
                        random.between(0.1, 0.25)});
    }
    s.normalize(kPeak * 0.8);
    return s;
}

Sound dryerWhirr() {
    Sound s(2.0, true);
    Random random(113);
    // The motor: whole cycles in two seconds, with an attack as long as the release that
    // wraps onto it, so the hum never dips at the loop point.
    const synth::Envelope steady{0.01, 0.1, 1.0, 0.01};
    synth::play(s, {0, 2.0, 120, 0, Wave::Triangle, steady, 0.3});
    synth::play(s, {0, 2.0, 240, 0, Wave::Square, steady, 0.05});
    for (double t = 0; t < 2.0; t += 0.012)
        synth::noise(s, {t, 0.09, 500, 4200, random.between(0.12, 0.2)}, random);
    s.normalize(kPeak * 0.8);
    return s;
}

Sound snip() {
    Sound s(0.32);
    Random random(114);
    synth::noise(s, {0, 0.02, 3000, 10000, 0.9}, random);
    synth::bell(s, 0.004, 3600, 0.16, 0.25);
    synth::noise(s, {0.07, 0.025, 2500, 9000, 0.7}, random);
    s.normalize(kPeak);
    return s;
}

void build(Pack& pack) {
    pack.addPicture("particle/shuidi.png", droplet());
    pack.addPicture("particle/feng.png", gust());
    pack.addEmitter("particle/pentou.plist", spray());
    pack.addEmitter("particle/chuifengjiyan.plist", warmAir());
    pack.addEmitter("particle/xingguang.plist", sparkles());

    pack.addSound("sound/shua.mp3", swish());
    pack.addSound("sound/pentou.mp3", showerHiss());
    pack.addSound("sound/chuifengji.mp3", dryerWhirr());
    pack.addSound("sound/jiandao.mp3", snip());
}

const PartRegistration registration("spa-effects", build);

}  // namespace
}  // namespace assetgen
