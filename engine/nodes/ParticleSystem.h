// Particle bursts and streams read from the property-list emitter files particle editors write.
// The system emits at its own origin, moves its particles in one of two modes (gravity: speed,
// gravity, radial and tangential acceleration; radius: orbits that shrink or grow) and draws them
// all as textured quads in one batch. Free particles stay where in the world they were emitted;
// relative ones move with the emitter. It steps on its per-frame "update" timer, so pausing the
// node or taking it off stage freezes it. Its randomness comes from a generator it owns, which
// tests seed. A missing or broken file gives one report and an empty, inactive system.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/Node.h"
#include "plist/PlistValue.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace eng {

// A value and how far each particle may stray from it either way.
struct Varied {
    float value = 0, variance = 0;
};

// Colour channels 0..1 (files store them so; they are free to overshoot mid-flight).
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
    ParticleColor operator+(const ParticleColor& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    ParticleColor operator-(const ParticleColor& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    ParticleColor operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

// What an emitter file says, in the file's units: seconds, degrees (counter-clockwise, 0 to the
// right), points and points per second.
struct ParticleConfig {
    enum class Mode { Gravity, Radius };
    struct ColorRange {
        ParticleColor value, variance{0, 0, 0, 0};
    };

    int maxParticles = 0;
    float duration = -1;     // seconds of emission; -1 emits until stopped
    float emissionRate = 0;  // particles a second
    Varied life{1, 0}, angle;
    Vec2 sourceVariance;        // emission point spread around the origin
    Varied startSize, endSize;  // an end size of -1 keeps the start size
    Varied startSpin, endSpin;  // degrees, clockwise
    ColorRange startColor, endColor;
    Mode mode = Mode::Gravity;
    struct {
        Vec2 gravity;
        Varied speed, radialAccel, tangentialAccel;
    } gravity;
    struct {
        Varied startRadius, endRadius, degreesPerSecond;
    } radius;
    BlendMode blend = BlendMode::Alpha;
    std::string textureFile;

    static constexpr int kMostParticles = 10000;
    // Nullopt, with `error` saying which value is wrong, when the list is no emitter description.
    static std::optional<ParticleConfig> fromPlist(const PlistValue& root, std::string* error = nullptr);
};

class ParticleSystem : public Node {
public:
    enum class PositionType { Free, Relative };
    struct Particle {
        Vec2 pos;     // from the emission point, in the system's own units
        Vec2 origin;  // the emission point in window space (free particles only)
        ParticleColor color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        Vec2 velocity;  // gravity mode
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  // radius mode (angle in degrees)
    };

    // The file is found through the search paths; its texture next to it or through them.
    static std::shared_ptr<ParticleSystem> create(std::string_view file);
    // Without a texture the system draws soft round dots.
    static std::shared_ptr<ParticleSystem> createWithConfig(ParticleConfig config, TexturePtr texture = {});
    ParticleSystem();
    const char* typeName() const override { return "ParticleSystem"; }

    const std::string& getFileName() const { return fileName_; }
    const ParticleConfig& getConfig() const { return config_; }

    // Starts emitting afresh, dropping the particles alive now.
    void resetSystem();
    // Stops emitting; particles already out live their lives.
    void stopSystem();
    // Whether the system still emits. (Whether the node steps at all is Node::isActive,
    // reached through a Node reference.)
    bool isActive() const { return emitting_; }
    // Removes the system from its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setRandomSeed(uint32_t seed) { random_.seed(seed); }
    void setTexture(TexturePtr texture);
    const TexturePtr& getTexture() const { return texture_; }
    void setBlendMode(BlendMode blend) { config_.blend = blend; }
    BlendMode getBlendMode() const { return config_.blend; }

    size_t getParticleCount() const { return particles_.size(); }
    int getTotalParticles() const { return config_.maxParticles; }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Where particle `index` is drawn now, in window space.
    Vec2 getParticleWorldPosition(size_t index) const;

    // One step of dt seconds; the "update" timer calls it every frame.
    void update(float dt);
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void setConfig(ParticleConfig config);
    void emit(Vec2 worldOrigin);
    float random11();
    Vec2 windowPoint(const Particle& p, const Affine& transform, Vec2 offset) const;

    std::string fileName_;
    ParticleConfig config_;
    TexturePtr texture_;
    PositionType positionType_ = PositionType::Free;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::mt19937 random_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace eng
