// The shared particle effects, in "particle/" (a search path): small stars for taps, a big
// ring burst, scattered flower confetti and big stars, with the soft dot and the flower
// pictures that texture them. The star effects use the screen star "xingxing.png".
#include <cmath>

#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "paint/Gradient.h"
#include "paint/Shapes.h"
#include "particle/Emitter.h"

namespace assetgen {
namespace {

// A white dot fading to its rim; particle colours tint it.
Canvas softDot() {
    Canvas c(32, 32);
    Gradient::radial(16, 16, 0, 16, 16, 16)
        .stop(0, 1, 1, 1, 1)
        .stop(0.4, 1, 1, 1, 0.8)
        .stop(1, 1, 1, 1, 0)
        .paint(c.cr());
    return c;
}

// A five-petal blossom in near-white with a light grey outline, so each particle's own colour
// shows through as the flower's colour.
Canvas blossom() {
    Canvas c(40, 40);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        shape::circle(cr, 20 + std::cos(a) * 9.5, 20 + std::sin(a) * 9.5, 8.5);
        shape::fillOutlined(cr, palette::white, Rgb::hex(0xD0D0D0), 1.5);
    }
    shape::circle(cr, 20, 20, 5);
    shape::fillOutlined(cr, Rgb::hex(0xFFF6C0), Rgb::hex(0xE0D090), 1.2);
    return c;
}

Emitter stars(int count, double size, double speed) {
    Emitter e;
    e.lifespan = {0.9, 0.3};
    e.burst(count, 0.15);
    e.angle = {90, 180};
    e.speed = {speed, speed * 0.4};
    e.gravityY = -speed * 0.8;
    e.startSize = {size, size * 0.4};
    e.finishSize = {size * 0.3, 0};
    e.rotationStart = {0, 180};
    e.rotationEnd = {360, 180};
    e.startColor = {1, 0.95, 0.6, 1};
    e.startColorVariance = {0, 0.05, 0.3, 0};
    e.finishColor = {1, 0.8, 0.4, 0};
    e.sourceVarianceX = e.sourceVarianceY = size * 0.3;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOne;
    e.textureFileName = "xingxing.png";
    return e;
}

// Every particle leaves at one speed, all at once, in every direction: an expanding ring.
Emitter ring() {
    Emitter e;
    e.lifespan = {0.7, 0.05};
    e.burst(72, 0.04);
    e.angle = {90, 180};
    e.speed = {420, 15};
    e.radialAcceleration = {-200, 0};
    e.startSize = {34, 8};
    e.finishSize = {10, 4};
    e.startColor = {1, 0.85, 0.35, 1};
    e.startColorVariance = {0, 0.1, 0.2, 0};
    e.finishColor = {1, 0.45, 0.75, 0};
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOne;
    e.textureFileName = "particle/yuan.png";
    return e;
}

// Flowers of every colour thrown up and tumbling down.
Emitter confetti() {
    Emitter e;
    e.lifespan = {1.6, 0.5};
    e.burst(60, 0.25);
    e.angle = {90, 55};
    e.speed = {420, 140};
    e.gravityY = -520;
    e.startSize = {34, 10};
    e.finishSize = {26, 8};
    e.rotationStart = {0, 180};
    e.rotationEnd = {0, 540};
    // Red always high, so every flower comes out warm and bright (pink, peach, yellow,
    // magenta, white) and never a muddy grey.
    e.startColor = {0.9, 0.6, 0.7, 1};
    e.startColorVariance = {0.1, 0.4, 0.3, 0};
    e.finishColor = {0.9, 0.6, 0.7, 0};
    e.finishColorVariance = {0.1, 0.4, 0.3, 0};
    e.sourceVarianceX = 30;
    e.sourceVarianceY = 10;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOneMinusSrcAlpha;
    e.textureFileName = "particle/hua.png";
    return e;
}

void build(Pack& pack) {
    pack.addPicture("particle/yuan.png", softDot());
    pack.addPicture("particle/hua.png", blossom());
    pack.addEmitter("particle/xiaoxing.plist", stars(36, 26, 260));
    pack.addEmitter("particle/daxing.plist", stars(24, 64, 200));
    pack.addEmitter("particle/daquan.plist", ring());
    pack.addEmitter("particle/sanhua.plist", confetti());
}

const PartRegistration registration("particles", build);

}  // namespace
}  // namespace assetgen
