// A particle emitter written as the standard XML property-list file that particle editors
// make (the keys the engine's particle system reads: maxParticles, duration, particleLifespan,
// angle, speed, gravityx/y, sizes, colours, rotation, emitterType, radius mode, blend
// functions, textureFileName). Each paired value carries its variance. The file lists the
// keys sorted, numbers in a fixed short form, so the same emitter always gives the same bytes.
#pragma once

#include <cmath>
#include <string>

namespace assetgen {

struct Spread {
    double value = 0, variance = 0;
};

struct ParticleColor {
    double r = 1, g = 1, b = 1, a = 1;
};

class Emitter {
public:
    enum Type { Gravity = 0, Radius = 1 };
    // GL blend factors as the files store them.
    static constexpr int kOne = 1, kSrcAlpha = 770, kOneMinusSrcAlpha = 771;

    int maxParticles = 50;
    double duration = -1;  // seconds; -1 emits forever
    Spread lifespan{1, 0};
    Spread angle{90, 0};  // degrees, counter-clockwise from +x
    Spread startSize{32, 0};
    Spread finishSize{-1, 0};  // -1: keep the start size
    Spread rotationStart, rotationEnd;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    double sourceX = 0, sourceY = 0;  // the emitter's position in the node
    double sourceVarianceX = 0, sourceVarianceY = 0;
    Type type = Gravity;
    // Gravity mode.
    Spread speed{100, 0};
    double gravityX = 0, gravityY = 0;
    Spread radialAcceleration, tangentialAcceleration;
    // Radius mode.
    Spread maxRadius{100, 0}, minRadius;
    Spread rotatePerSecond;
    int blendSource = kSrcAlpha, blendDestination = kOne;
    std::string textureFileName;

    // Makes the emitter a burst of `count` particles over `seconds`. Emitters emit
    // maxParticles / lifespan a second, so a short burst needs a cap above its count.
    void burst(int count, double seconds);

    std::string plist() const;
};

}  // namespace assetgen
