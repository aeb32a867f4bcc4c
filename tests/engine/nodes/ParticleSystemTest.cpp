// Particle systems: reading emitter files, emission over time, the two motion modes, free and
// relative particles, finishing, broken input, and the one-batch draw.
#include <cmath>

#include "WidgetTestSupport.h"
#include "nodes/ParticleSystem.h"

using namespace eng;

namespace {

// A plain stream: 20 particles living 1 s, at rest, of size 10.
ParticleConfig stream() {
    ParticleConfig c;
    c.maxParticles = 20;
    // The pairs are a value and its variance; zero variance keeps the particles predictable. A
    // rate of 20 a second times a life of 1 s is just the maximum of 20, so the stream can keep
    // itself full.
    c.life = {1, 0};
    c.emissionRate = 20;
    c.startSize = {10, 0};
    // An end size of -1 means that a particle keeps its start size.
    c.endSize = {-1, 0};
    return c;
}

// One long-lived particle, out on the first step.
ParticleConfig single() {
    ParticleConfig c = stream();
    c.maxParticles = 1;
    c.life = {10, 0};
    // At 600 a second ten particles are due in the first 1/60 s step, and the maximum of one lets
    // a single one out. Its life of 10 s outlasts the runs of about a second that use it.
    c.emissionRate = 600;
    return c;
}

}  // namespace

// Tests take a config built in code or read from a fixture file, put the system on the scene, step
// frames and then read counts, world positions or recorded draws. Time passes only through the
// stepped frames of 1/60 s, so the expected numbers can be worked out by hand.
class Particles : public WidgetTest {
protected:
    // Takes the config by value, so a test can change its own copy and place it again. The seed is
    // set before the first frame to make runs repeat; a test wanting another must set it before
    // stepping.
    ParticleSystemPtr place(ParticleConfig config, Vec2 at = {100, 100}) {
        auto system = ParticleSystem::createWithConfig(std::move(config));
        system->setRandomSeed(7);
        system->setPosition(at);
        scene->addChild(system);
        return system;
    }
    // Rounded, not cut off, so a product falling a hair below a whole number does not lose a
    // frame.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(Particles, ReadsAnEditorFileWithItsTextureBesideIt) {
    auto system = ParticleSystem::create(widgetFixture("stars.plist"));
    const ParticleConfig& c = system->getConfig();
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_EQ(c.duration, -1);
    // The rate is the particle count over the life: 40 / 0.8 s = 50 a second.
    EXPECT_FLOAT_EQ(c.emissionRate, 40 / 0.8f);
    EXPECT_FLOAT_EQ(c.life.variance, 0.2f);
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(c.gravity.gravity, Vec2(0, -120));
    EXPECT_FLOAT_EQ(c.gravity.speed.value, 150);
    EXPECT_FLOAT_EQ(c.gravity.radialAccel.variance, 3);  // "radialAccelVariance"
    EXPECT_FLOAT_EQ(c.gravity.tangentialAccel.value, 7);
    EXPECT_FLOAT_EQ(c.endSize.value, -1);
    EXPECT_FLOAT_EQ(c.endSize.variance, 2);  // "FinishParticleSizeVariance", as one editor spells it
    EXPECT_FLOAT_EQ(c.startColor.value.b, 0.5f);
    EXPECT_FLOAT_EQ(c.startColor.variance.r, 0.1f);
    EXPECT_FLOAT_EQ(c.endColor.value.a, 0);
    EXPECT_FLOAT_EQ(c.endSpin.value, 180);
    EXPECT_EQ(c.sourceVariance, Vec2(6, 4));
    EXPECT_EQ(c.blend, BlendMode::Additive);
    ASSERT_TRUE(system->getTexture());
    EXPECT_EQ(system->getTexture()->width(), 8);  // dot.png, found next to the file
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(problemCount(), 0u);
}

TEST_F(Particles, BlendPairsFromFilesMapToOurModes) {
    struct Case {
        int source, destination;
        BlendMode expected;
    };
    // In these pairs the destination decides: 1 gives additive under either source, 771 gives the
    // alpha blend.
    const Case cases[] = {{770, 771, BlendMode::Alpha},
                          {770, 1, BlendMode::Additive},
                          {1, 1, BlendMode::Additive},
                          // what editors write for pictures they premultiply; ours stay straight
                          {1, 771, BlendMode::Alpha}};
    for (const Case& c : cases) {
        // A maximum and a life are enough for a config to be accepted, so the blend entries are
        // the only thing that varies.
        auto list = PlistValue::dict();
        list.set("maxParticles", PlistValue::integer(1));
        list.set("particleLifespan", PlistValue::real(1));
        list.set("blendFuncSource", PlistValue::integer(c.source));
        list.set("blendFuncDestination", PlistValue::integer(c.destination));
        auto config = ParticleConfig::fromPlist(list);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->blend, c.expected) << c.source << "/" << c.destination;
    }
}

TEST_F(Particles, CountGrowsToTheMaximumAndNeverPastIt) {
    auto system = place(stream());
    size_t previous = 0, most = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_GE(system->getParticleCount(), previous) << "frame " << i;  // nothing dies in the first second
        previous = system->getParticleCount();
    }
    // 19 and not 20, as rounding in the summed steps may leave the last particle just short of due
    // at frame 60.
    EXPECT_GE(previous, 19u);
    for (int i = 0; i < 120; ++i) {
        frames(1);
        most = std::max(most, system->getParticleCount());
        // Leaves room for a frame in which old particles have died and the next are not yet due.
        EXPECT_GE(system->getParticleCount(), 18u) << "the stream keeps itself full";
    }
    // Equality checks both sides: the maximum is reached and not passed.
    EXPECT_EQ(most, 20u);
}

TEST_F(Particles, EndlessSystemsKeepGoingFiniteOnesEndAndCanRemoveThemselves) {
    auto endless = place(stream());
    ParticleConfig finite = stream();
    finite.duration = 0.5f;
    // Two systems with the same config that differ only in auto-removal, so their fates can be
    // compared.
    auto stays = place(finite);
    auto leaves = place(finite);
    leaves->setAutoRemoveOnFinish(true);

    seconds(0.4f);
    EXPECT_TRUE(stays->isActive());
    seconds(0.2f);
    EXPECT_FALSE(stays->isActive()) << "emission stops after the duration";
    EXPECT_GT(stays->getParticleCount(), 0u) << "particles already out live on";
    // Auto-removal waits for the last particle, not for the end of emission: at 0.6 s this system
    // still hangs in the scene.
    EXPECT_TRUE(leaves->getParent());

    seconds(1.1f);  // the last particle, born before 0.6 s, is gone by 1.6 s
    EXPECT_EQ(stays->getParticleCount(), 0u);
    EXPECT_EQ(stays->getParent(), scene.get()) << "without auto-remove a finished system stays";
    // The test's own pointer keeps the removed system alive, so it can still be asked for its
    // parent.
    EXPECT_EQ(leaves->getParent(), nullptr);
    EXPECT_TRUE(endless->isActive());
    EXPECT_GE(endless->getParticleCount(), 18u);

    // A reset starts the 0.5 s of emission afresh, so 0.2 s later the system is active again.
    stays->resetSystem();
    seconds(0.2f);
    EXPECT_TRUE(stays->isActive());
    EXPECT_GT(stays->getParticleCount(), 0u);
}

TEST_F(Particles, GravityPullsAndSpeedPushesAlongTheAngle) {
    ParticleConfig c = single();
    c.gravity.gravity = {0, -100};
    auto falling = place(c);
    // Gravity is cleared so that the second system is moved by its speed alone.
    c.gravity.gravity = {};
    c.angle = {90, 0};  // straight up
    c.gravity.speed = {60, 0};
    auto rising = place(c);

    frames(61);  // emitted in the first step, then a second of flight
    ASSERT_EQ(falling->getParticleCount(), 1u);
    Vec2 fell = falling->getParticleWorldPosition(0) - Vec2{100, 100};
    EXPECT_NEAR(fell.x, 0, 1e-3);
    float t = 61 / 60.0f;
    // The formula gives about 51.7 down. Adding up steps can differ from it by half a step's worth
    // of speed, about 0.85, which the tolerance covers.
    EXPECT_NEAR(fell.y, -0.5f * 100 * t * t, 1.5) << "half g t squared";
    Vec2 rose = rising->getParticleWorldPosition(0) - Vec2{100, 100};
    EXPECT_NEAR(rose.x, 0, 1e-3);
    EXPECT_NEAR(rose.y, 61, 1.5) << "speed times time";
}

TEST_F(Particles, RadiusModeOrbitsTheEmitterAndShrinksToTheEndRadius) {
    auto system = ParticleSystem::create(widgetFixture("orbit.plist"));
    system->setRandomSeed(3);
    system->setPosition(300, 400);
    scene->addChild(system);
    // 12 particles over a 2 s life: one every 1/6 s, the first after ten or eleven frames.
    int waited = 0;
    // The bound of 12 makes a system that never emits fail the checks below instead of looping for
    // ever.
    for (; system->getParticleCount() == 0 && waited < 12; ++waited) frames(1);
    EXPECT_GE(waited, 10);
    ASSERT_EQ(system->getParticleCount(), 1u);
    Vec2 start = system->getParticleWorldPosition(0) - Vec2{300, 400};
    EXPECT_NEAR(start.length(), 80, 1);
    frames(60);
    // The first particle has flown about a second of its two: halfway from 80 to 20, a quarter turn on.
    Vec2 later = system->getParticleWorldPosition(0) - Vec2{300, 400};
    EXPECT_NEAR(later.length(), 50, 1.5);
    // Both angles lie between -180 and 180 degrees and the difference is not wrapped, so the start
    // must be one from which a quarter turn does not cross that line; otherwise 90 would read as
    // -270.
    float turned = std::atan2(later.y, later.x) - std::atan2(start.y, start.x);
    EXPECT_NEAR(turned * 180 / 3.14159265f, 90, 2);
    EXPECT_EQ(reportsMentioning("no-such-picture.png"), 1u) << "a missing picture is named, with its file";
    ASSERT_TRUE(system->getTexture()) << "and replaced by a soft dot";
}

TEST_F(Particles, FreeParticlesStayWhereEmittedRelativeOnesFollowTheEmitter) {
    ParticleConfig c = single();
    auto free = place(c);
    auto relative = place(c);
    // The other system keeps the position type it was created with, which is the free one.
    relative->setPositionType(ParticleSystem::PositionType::Relative);
    // The particles must be out before the emitters move, or both would simply be born at the new
    // place.
    frames(2);
    free->setPosition(300, 100);
    relative->setPosition(300, 100);
    frames(1);
    EXPECT_VEC2_NEAR(free->getParticleWorldPosition(0), Vec2(100, 100), 1e-3);
    EXPECT_VEC2_NEAR(relative->getParticleWorldPosition(0), Vec2(300, 100), 1e-3);
}

TEST_F(Particles, SystemsAreScaledAndPlacedLikeAnyNode) {
    ParticleConfig c = single();
    c.gravity.speed = {60, 0};  // angle 0: to the right
    auto parent = addNode();
    parent->setPosition(50, 50);
    auto system = ParticleSystem::createWithConfig(c);
    system->setPosition(100, 100);
    system->setScale(0.5f);
    parent->addChild(system);
    frames(61);
    // The origin is 50 + 100 = 150. In 61 frames the particle flies 61 units in the system's own
    // space, which scale 0.5 halves to 30.5, so it ends at x 180.5.
    EXPECT_VEC2_NEAR(system->getParticleWorldPosition(0), Vec2(150 + 61 * 0.5f, 150), 0.1);

    RecordingRenderer r;
    r.record(*system);
    ASSERT_EQ(r.draws.size(), 1u);
    const auto& v = r.draws[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // Vertex 1 lies to the right of vertex 0 and vertex 3 above it: the corners run round the
    // quad.
    EXPECT_NEAR(v[1].position.x - v[0].position.x, 5, 1e-3) << "size 10 at scale 0.5";
    EXPECT_NEAR(v[3].position.y - v[0].position.y, 5, 1e-3);
}

TEST_F(Particles, DrawsAllParticlesInOneBatchWithTheFilesBlendAndFadedByOpacity) {
    auto system = ParticleSystem::create(widgetFixture("stars.plist"));
    system->setRandomSeed(11);
    system->setPosition(200, 200);
    system->setOpacity(128);
    scene->addChild(system);
    // Half a second at 50 a second gives about 25 particles; the exact number is read back and the
    // batch checked against it.
    frames(30);
    size_t n = system->getParticleCount();
    ASSERT_GT(n, 5u);

    RecordingRenderer r;
    r.record(*scene);
    ASSERT_EQ(r.draws.size(), 1u);
    const RecordedDraw& d = r.draws[0];
    EXPECT_EQ(d.texture, system->getTexture().get());
    EXPECT_EQ(d.blend, BlendMode::Additive);
    // Each particle is a quad of four vertices and two triangles.
    EXPECT_EQ(d.vertices.size(), 4 * n);
    EXPECT_EQ(d.indices.size(), 6 * n);
    for (auto& vertex : d.vertices)
        EXPECT_LE(vertex.color.a, 129) << "the node's opacity fades every particle";
}

TEST_F(Particles, PausedOrOffStageSystemsFreeze) {
    auto system = place(stream());
    frames(10);
    size_t count = system->getParticleCount();
    // A copy, not a reference, so it keeps the old time to live while the system goes on.
    auto first = system->getParticles().front();
    system->pause();
    frames(30);
    EXPECT_EQ(system->getParticleCount(), count);
    EXPECT_EQ(system->getParticles().front().timeToLive, first.timeToLive);
    system->resume();
    system->removeFromParent(false);
    // Out of the scene the system gets no time, though it was resumed; back in the scene below, it
    // carries on emitting.
    frames(30);
    EXPECT_EQ(system->getParticles().front().timeToLive, first.timeToLive);
    scene->addChild(system);
    frames(30);
    EXPECT_GT(system->getParticleCount(), count);
}

TEST_F(Particles, SameSeedSameParticles) {
    auto a = place(ParticleSystem::create(widgetFixture("stars.plist"))->getConfig());
    auto b = place(a->getConfig());
    // Overrides the seed that place has set, still before the first frame, so both draw the same
    // numbers from the start.
    a->setRandomSeed(99);
    b->setRandomSeed(99);
    frames(20);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    // Compared exactly: the same numbers through the same steps must give the same bits.
    for (size_t i = 0; i < a->getParticleCount(); ++i)
        EXPECT_EQ(a->getParticleWorldPosition(i), b->getParticleWorldPosition(i));
}

TEST_F(Particles, MissingOrBrokenFilesGiveOneReportAndAnEmptyInactiveSystem) {
    struct Case {
        std::string file;
        ProblemKind kind;
        const char* detail;
    };
    const Case cases[] = {
        {"no-such-burst.plist", ProblemKind::MissingFile, "no-such-burst.plist"},
        {widgetFixture("broken.plist"), ProblemKind::BrokenFile, "broken.plist: line 6"},
        {widgetFixture("not-an-emitter.plist"), ProblemKind::BrokenFile, "no maxParticles"},
        {widgetFixture("dot.png"), ProblemKind::BrokenFile, "dot.png: line 3"},
    };
    for (const Case& c : cases) {
        clearProblems();
        // The second round loads the same bad file again and must add no report. It also turns on
        // auto-removal, so one system stays in the scene and the other leaves.
        for (int i = 0; i < 2; ++i) {
            auto system = ParticleSystem::create(c.file);
            system->setAutoRemoveOnFinish(i == 1);
            scene->addChild(system);
            frames(5);
            EXPECT_FALSE(system->isActive()) << c.file;
            EXPECT_EQ(system->getParticleCount(), 0u) << c.file;
            EXPECT_EQ(system->getParent() == nullptr, i == 1) << "an empty system finishes at once";
            RecordingRenderer r;
            r.record(*system);
            EXPECT_TRUE(r.draws.empty());
        }
        EXPECT_EQ(problemCount(), 1u) << c.file;
        EXPECT_EQ(problemCount(c.kind), 1u) << c.file;
        EXPECT_EQ(reportsMentioning(c.detail), 1u)
            << c.file << ": " << ::testing::PrintToString(problemMessages());
    }
}

TEST_F(Particles, BlendConstantsPastAnIntMeanTheUsualBlend) {
    auto list = PlistValue::dict();
    list.set("maxParticles", PlistValue::integer(10));
    list.set("particleLifespan", PlistValue::real(1));
    // 7e56 fits no int, and converting it would be undefined in C++. The destination of 1 gives
    // additive in the pairs tested above, so the alpha result shows that the oversized source
    // turns the whole pair to the default.
    list.set("blendFuncSource", PlistValue::real(7e56));
    list.set("blendFuncDestination", PlistValue::real(1));
    auto config = ParticleConfig::fromPlist(list);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->blend, BlendMode::Alpha);
}

TEST_F(Particles, ValuesNoEmitterCanHaveAreRefused) {
    struct Case {
        const char* key;
        double value;
        const char* expected;
    };
    // 1e9 would fit an int and is still refused, so the particle count has an upper limit of its
    // own; 1e300 would not fit at all.
    const Case cases[] = {{"maxParticles", -1, "maxParticles"},
                          {"maxParticles", 1e9, "maxParticles"},
                          {"particleLifespan", 0, "particleLifespan"},
                          {"emitterType", 2, "emitterType"},
                          {"emitterType", 1e300, "emitterType"}};
    for (const Case& c : cases) {
        auto list = PlistValue::dict();
        // Acceptable values go in first, so a refusal can only come from the one entry set last.
        list.set("maxParticles", PlistValue::integer(10));
        list.set("particleLifespan", PlistValue::real(1));
        list.set(c.key, PlistValue::real(c.value));
        std::string error;
        EXPECT_FALSE(ParticleConfig::fromPlist(list, &error)) << c.key;
        // The message must name the offending key, so that whoever wrote the file can find it.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
