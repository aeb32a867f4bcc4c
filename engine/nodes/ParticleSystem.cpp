#include "nodes/ParticleSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <numbers>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "plist/PlistReader.h"
#include "render/Image.h"
#include "render/TextureCache.h"

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Compares without regard to case. The casts matter because tolower is undefined for negative char
// values.
bool sameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Editors disagree on the case and spelling of a few keys ("FinishParticleSizeVariance",
// "radialAccelVariance"), so each value is looked up under every name it is known by.
class EmitterKeys {
public:
    explicit EmitterKeys(const PlistValue& dict) : dict_(dict) {}

    // Exact spellings of all the names are tried before the slower scan that ignores case, so an
    // exact match wins over a near one. In the scan, the first matching entry of the dictionary
    // wins.
    const PlistValue* find(std::initializer_list<std::string_view> names) const {
        for (auto name : names)
            if (auto* v = dict_.find(name)) return v;
        for (auto& e : dict_.entries())
            for (auto name : names)
                if (sameKey(e.key, name)) return &e.value;
        return nullptr;
    }
    float number(std::initializer_list<std::string_view> names, float fallback = 0) const {
        auto* v = find(names);
        return v ? static_cast<float>(v->asNumber(fallback)) : fallback;
    }
    // A GL constant: a whole number, or -1 (no constant) when the value is past what an int holds.
    int glConstant(std::string_view name, int fallback) const {
        // The range is tested before the cast, since converting a float that int cannot hold is
        // undefined. NaN fails the comparison too and gives -1.
        const float v = number({name}, static_cast<float>(fallback));
        return std::fabs(v) < 2e9f ? static_cast<int>(v) : -1;
    }
    Varied varied(std::string_view name, std::initializer_list<std::string_view> varianceNames,
                  float fallback = 0) const {
        return {number({name}, fallback), number(varianceNames)};
    }
    // Builds the key names from the prefix: "startColor" reads "startColorRed", with its variance
    // under "startColorVarianceRed" or "startColorRedVariance". A missing channel counts as 1 and
    // a missing variance as 0.
    ParticleConfig::ColorRange color(const std::string& prefix) const {
        ParticleConfig::ColorRange c;
        struct Channel {
            const char* name;
            float ParticleColor::*field;
        };
        static constexpr Channel kChannels[] = {{"Red", &ParticleColor::r},
                                                {"Green", &ParticleColor::g},
                                                {"Blue", &ParticleColor::b},
                                                {"Alpha", &ParticleColor::a}};
        for (auto& ch : kChannels) {
            std::string value = prefix + ch.name;
            std::string variance = prefix + "Variance" + ch.name, varianceAfter = value + "Variance";
            c.value.*ch.field = number({value}, 1);
            c.variance.*ch.field = number({variance, varianceAfter});
        }
        return c;
    }

private:
    // Held by reference, so the dictionary must outlive this object.
    const PlistValue& dict_;
};

// Editors write (1, 771) for pictures they premultiply on loading. Ours stay straight, and for
// a straight picture that same look is plain alpha blending; drawing it as premultiplied would
// show each particle's transparent square. Premultiplied stays for textures that really are
// (render targets), through setBlendMode.
BlendMode blendFromGl(int source, int destination) {
    constexpr int kOne = 1, kSrcAlpha = 770;
    // For example, (770, 1) and (1, 1) add, while (770, 771), (1, 771) and constants not listed
    // here, -1 included, fall through to alpha blending.
    if (destination == kOne && (source == kSrcAlpha || source == kOne)) return BlendMode::Additive;
    return BlendMode::Alpha;
}

// The look of a particle whose file names no usable picture: a soft white dot.
TexturePtr softDot() {
    // Built on first use, then shared by each system that needs it.
    static TexturePtr dot = [] {
        constexpr int kSize = 32;
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres map to -1..1 across the picture: x = 0 gives -0.96875 and x = 31
                // gives 0.96875.
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                // 1 at the middle, 0 from the inscribed circle outwards, so the corners are fully
                // transparent. Squaring it below makes the edge fade more gently.
                float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                image.setPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(fall * fall * 255))});
            }
        return Texture::fromImage(image, "particle dot");
    }();
    return dot;
}

// Files name their picture relative to themselves; failing that, through the search paths.
TexturePtr textureFor(const std::string& file, const std::string& picture) {
    if (picture.empty()) return softDot();
    if (auto refusal = FileUtils::refusalOf(picture, "particle picture"); !refusal.empty()) {
        reportProblem(ProblemKind::BrokenFile, refusal + " (named by " + file + ")");
        return softDot();
    }
    auto& files = FileUtils::instance();
    std::filesystem::path beside = files.fullPathFor(file);
    std::string found;
    if (!beside.empty() && files.exists(beside.replace_filename(picture).string()))
        found = beside.string();
    else if (files.exists(picture))
        found = picture;
    if (found.empty()) {
        reportProblem(ProblemKind::MissingFile, "particle picture '" + picture + "' named by " + file);
        return softDot();
    }
    auto texture = TextureCache::instance().get(found);  // a broken picture is reported there
    return texture ? texture : softDot();
}

// Applies scale, rotation and skew but not translation, for offsets rather than points.
Vec2 linearPart(const Affine& t, Vec2 v) {
    return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y};
}

uint32_t nextDefaultSeed() {
    // Each system gets its own sequence, yet a run repeats exactly.
    static uint32_t counter = 0;
    // The product wraps at 32 bits. As the multiplier is odd, no seed repeats until the counter
    // itself wraps.
    return 0x9E3779B9u * ++counter;
}

// Clamping comes first because colours can overshoot 0..1 in flight and would wrap round in a
// byte.
uint8_t channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// The error text is written only on failure, and the pointer may be null.
std::optional<ParticleConfig> ParticleConfig::fromPlist(const PlistValue& root, std::string* error) {
    auto fail = [error](std::string what) {
        if (error) *error = std::move(what);
        return std::nullopt;
    };
    if (!root.isDict()) return fail("the property list holds no dictionary");
    EmitterKeys keys(root);
    if (!keys.find({"maxParticles"})) return fail("no maxParticles: not a particle emitter description");

    ParticleConfig c;
    float most = keys.number({"maxParticles"});
    // Written as a negated range so that NaN is refused as well. It also has to precede the cast
    // to int below.
    if (!(most >= 0 && most <= kMostParticles))
        return fail("maxParticles " + std::to_string(most) + " is outside 0.." +
                    std::to_string(kMostParticles));
    c.maxParticles = static_cast<int>(most);
    c.duration = keys.number({"duration"}, -1);
    c.life = keys.varied("particleLifespan", {"particleLifespanVariance"});
    // Checked before the division below. With 100 particles living 2 seconds, the rate becomes 50
    // a second.
    if (!(c.life.value > 0)) return fail("particleLifespan must be above 0");
    // Files give no rate: the emitter keeps itself full, one life's worth of particles out.
    c.emissionRate = static_cast<float>(c.maxParticles) / c.life.value;

    c.angle = keys.varied("angle", {"angleVariance"});
    c.sourceVariance = {keys.number({"sourcePositionVariancex"}), keys.number({"sourcePositionVariancey"})};
    c.startSize = keys.varied("startParticleSize", {"startParticleSizeVariance"});
    // A file without a finish size gets -1, so its particles keep their starting size.
    c.endSize = keys.varied("finishParticleSize", {"finishParticleSizeVariance"}, -1);
    c.startSpin = keys.varied("rotationStart", {"rotationStartVariance"});
    c.endSpin = keys.varied("rotationEnd", {"rotationEndVariance"});
    c.startColor = keys.color("startColor");
    c.endColor = keys.color("finishColor");

    const float type = keys.number({"emitterType"});
    if (type != 0 && type != 1) return fail("emitterType " + std::to_string(type) + " is neither 0 nor 1");
    c.mode = type == 1 ? Mode::Radius : Mode::Gravity;
    c.gravity.gravity = {keys.number({"gravityx"}), keys.number({"gravityy"})};
    c.gravity.speed = keys.varied("speed", {"speedVariance"});
    c.gravity.radialAccel =
        keys.varied("radialAcceleration", {"radialAccelVariance", "radialAccelerationVariance"});
    c.gravity.tangentialAccel =
        keys.varied("tangentialAcceleration", {"tangentialAccelVariance", "tangentialAccelerationVariance"});
    // Orbits run from the file's maximum radius to its minimum, so a file whose minimum is the
    // larger makes them grow.
    c.radius.startRadius = keys.varied("maxRadius", {"maxRadiusVariance"});
    c.radius.endRadius = keys.varied("minRadius", {"minRadiusVariance"});
    c.radius.degreesPerSecond = keys.varied("rotatePerSecond", {"rotatePerSecondVariance"});

    c.blend =
        blendFromGl(keys.glConstant("blendFuncSource", 770), keys.glConstant("blendFuncDestination", 771));
    if (auto* t = keys.find({"textureFileName"})) c.textureFile = t->asString();
    return c;
}

ParticleSystem::ParticleSystem() : random_(nextDefaultSeed()) {
    setAnchorPoint({0.5f, 0.5f});
}

// On failure the system keeps its file name and a default configuration of 0 particles, so callers
// get a usable node and never null.
std::shared_ptr<ParticleSystem> ParticleSystem::create(std::string_view file) {
    auto system = std::make_shared<ParticleSystem>();
    system->fileName_ = std::string(file);
    auto list = PlistReader::load(file);
    if (!list) return system;  // the reader has reported the file
    std::string error;
    auto config = ParticleConfig::fromPlist(*list, &error);
    if (!config) {
        reportProblem(ProblemKind::BrokenFile, system->fileName_ + ": " + error);
        return system;
    }
    // The texture name has to be read before the configuration is moved away on the next line.
    system->texture_ = textureFor(system->fileName_, config->textureFile);
    system->setConfig(std::move(*config));
    return system;
}

std::shared_ptr<ParticleSystem> ParticleSystem::createWithConfig(ParticleConfig config, TexturePtr texture) {
    auto system = std::make_shared<ParticleSystem>();
    system->texture_ = texture ? std::move(texture) : softDot();
    system->setConfig(std::move(config));
    return system;
}

void ParticleSystem::setConfig(ParticleConfig config) {
    config_ = std::move(config);
    // Configurations built in code have not been through fromPlist, so the limit is applied here
    // as well.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, ParticleConfig::kMostParticles);
    // update never lets the list grow past this size, so emitting does not reallocate it.
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
    resetSystem();
}

void ParticleSystem::setTexture(TexturePtr texture) {
    texture_ = texture ? std::move(texture) : softDot();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    if (!isScheduled("update")) scheduleUpdate([this](float dt) { update(dt); });
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    // Emission needs a rate above 0 because update divides by it.
    emitting_ = config_.maxParticles > 0 && config_.emissionRate > 0;
    elapsed_ = 0;
    emitCounter_ = 0;
}

void ParticleSystem::stopSystem() {
    emitting_ = false;
    emitCounter_ = 0;
}

// Maps 0 to -1 and the generator's largest value, 4294967295, to 1, both ends included. The work
// is done in double because a float cannot hold all 32 bits. The standard distributions may differ
// between libraries.
float ParticleSystem::random11() {
    // Our own mapping of the generator's bits, so a seed gives the same particles everywhere.
    return static_cast<float>(static_cast<double>(random_()) / 4294967295.0 * 2.0 - 1.0);
}

void ParticleSystem::emit(Vec2 worldOrigin) {
    const ParticleConfig& c = config_;
    auto pick = [this](const Varied& v) { return v.value + v.variance * random11(); };
    auto pickColor = [this](const ParticleConfig::ColorRange& range) {
        const ParticleColor &v = range.value, &d = range.variance;
        return ParticleColor{
            std::clamp(v.r + d.r * random11(), 0.0f, 1.0f), std::clamp(v.g + d.g * random11(), 0.0f, 1.0f),
            std::clamp(v.b + d.b * random11(), 0.0f, 1.0f), std::clamp(v.a + d.a * random11(), 0.0f, 1.0f)};
    };

    Particle p;
    p.timeToLive = std::max(0.0f, pick(c.life));
    // A particle with no life is never added, and the divisions by life below rely on this. update
    // still charges it one interval, so its loop ends.
    if (p.timeToLive <= 0) return;
    float life = p.timeToLive;
    p.pos = {c.sourceVariance.x * random11(), c.sourceVariance.y * random11()};
    p.origin = worldOrigin;
    p.color = pickColor(c.startColor);
    // Rates of change are spread over the particle's own life, so it reaches its picked end values
    // just as it expires.
    p.deltaColor = (pickColor(c.endColor) - p.color) * (1.0f / life);
    p.size = std::max(0.0f, pick(c.startSize));
    // Keeping the start size draws no random number, so the picks that follow shift compared with
    // a configuration that has an end size.
    float endSize = c.endSize.value == -1 ? p.size : std::max(0.0f, pick(c.endSize));
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = pick(c.startSpin);
    p.deltaRotation = (pick(c.endSpin) - p.rotation) / life;

    float angle = pick(c.angle);
    if (c.mode == ParticleConfig::Mode::Gravity) {
        float speed = pick(c.gravity.speed);
        p.velocity = Vec2{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)} * speed;
        p.radialAccel = pick(c.gravity.radialAccel);
        p.tangentialAccel = pick(c.gravity.tangentialAccel);
    } else {
        p.radius = pick(c.radius.startRadius);
        // From radius 100 to 20 over 4 seconds this is -20 a second.
        p.deltaRadius = (pick(c.radius.endRadius) - p.radius) / life;
        p.angle = angle;
        p.degreesPerSecond = pick(c.radius.degreesPerSecond);
        // On an orbit this replaces the position picked from the source variance, which therefore
        // has no effect in radius mode.
        p.pos = Vec2{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)} * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    const ParticleConfig& c = config_;
    if (emitting_) {
        size_t most = static_cast<size_t>(c.maxParticles);
        float interval = 1.0f / c.emissionRate;
        // Time is saved up only while there is room. A full system would otherwise build up a
        // backlog and release it in a burst once particles died.
        if (particles_.size() < most) emitCounter_ += dt;
        Vec2 origin = nodeToWorldTransform().apply({0, 0});
        // The remainder carries over to the next step: at 50 a second the interval is 0.02, so a
        // step of 0.05 from zero emits two and leaves about 0.01.
        while (particles_.size() < most && emitCounter_ > interval) {
            emit(origin);
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // A negative duration never stops by itself.
        if (c.duration >= 0 && elapsed_ > c.duration) stopSystem();
    }

    // Survivors slide down over the dead in one pass, keeping their order. Particles emitted above
    // are moved by this same step.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        if (c.mode == ParticleConfig::Mode::Gravity) {
            float len = p.pos.length();
            // At the very centre there is no outward direction, so radial and tangential
            // acceleration are both zero there.
            Vec2 radial = len > 0 ? p.pos / len : Vec2{};
            Vec2 tangential{-radial.y, radial.x};  // a quarter turn counter-clockwise
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + c.gravity.gravity;
            // Velocity changes before position: from rest, an acceleration of -100 over 0.1
            // seconds gives a velocity of -10 and a move of -1.
            p.velocity += accel * dt;
            p.pos += p.velocity * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = Vec2{std::cos(p.angle * kDegToRad), std::sin(p.angle * kDegToRad)} * p.radius;
        }
        p.color = p.color + p.deltaColor * dt;
        // Kept from going below 0, as a negative size would turn the quad inside out.
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);

    // This stays last because removal can release the last reference to the system.
    if (autoRemove_ && !emitting_ && particles_.empty() && getParent()) removeFromParent();
}

Vec2 ParticleSystem::windowPoint(const Particle& p, const Affine& transform, Vec2 offset) const {
    // Free particles keep their emission point; only their own offset follows the system's
    // current scale and rotation.
    if (positionType_ == PositionType::Free) return p.origin + linearPart(transform, p.pos + offset);
    // Relative particles take the whole transform, translation included, and ignore their stored
    // origin. As emit records the origin either way, the position type can change while particles
    // are out.
    return transform.apply(p.pos + offset);
}

Vec2 ParticleSystem::getParticleWorldPosition(size_t index) const {
    // An index past the end gives the zero point.
    if (index >= particles_.size()) return {};
    return windowPoint(particles_[index], nodeToWorldTransform(), {});
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (particles_.empty() || !texture_) return;
    vertices_.clear();
    indices_.clear();
    float tint[3] = {state.color.r / 255.0f, state.color.g / 255.0f, state.color.b / 255.0f};
    static constexpr Vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Texture v runs downwards, so the lower corners of the quad take v = 1.
    static constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : particles_) {
        // Straight colour: the backend premultiplies for premultiplied textures.
        float alpha = std::clamp(p.color.a, 0.0f, 1.0f) * state.opacity;
        Color4B color{channel(p.color.r * tint[0]), channel(p.color.g * tint[1]),
                      channel(p.color.b * tint[2]), channel(alpha)};
        float half = p.size / 2, rad = p.rotation * kDegToRad;
        // Half the size is folded into the sine and cosine. A particle of size 10 turned by 90
        // degrees has cs near 0 and sn = 5, which takes corner (-1, -1) to (-5, 5).
        float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        int base = static_cast<int>(vertices_.size());
        for (int k = 0; k < 4; ++k) {
            // Clockwise on screen, as node rotations turn.
            Vec2 offset{kCorners[k].x * cs + kCorners[k].y * sn, -kCorners[k].x * sn + kCorners[k].y * cs};
            vertices_.push_back({windowPoint(p, state.transform, offset), color, kUvs[k]});
        }
        // Two triangles share the quad's diagonal, with indices counted from this particle's first
        // vertex.
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()), config_.blend);
}

}  // namespace eng
