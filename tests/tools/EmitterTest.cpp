// Particle files: what the generator writes is the standard property list the engine's particle
// system reads, with every value landing where it was meant.
#include <gtest/gtest.h>

#include "nodes/ParticleSystem.h"
#include "pack/PackError.h"
#include "particle/Emitter.h"
#include "plist/PlistReader.h"

// The numbers differ from field to field, so a value written under the wrong key reads back as a
// mismatch instead of passing by luck.
TEST(Emitter, ValuesReadBackThroughTheEngine) {
    assetgen::Emitter e;
    e.maxParticles = 40;
    e.duration = 0.25;
    e.lifespan = {1.5, 0.5};
    e.angle = {90, 180};
    e.speed = {300, 60};
    e.gravityY = -400;
    e.startSize = {30, 10};
    e.finishSize = {-1, 0};
    e.startColor = {1, 0.5, 0.25, 1};
    e.finishColor = {0.2, 0.4, 0.6, 0};
    e.sourceVarianceX = 12;
    e.blendDestination = assetgen::Emitter::kOne;
    // The ampersand has to be escaped in the XML and unescaped by the reader; the last string
    // check expects the plain name back.
    e.textureFileName = "a & b.png";

    std::string error;
    auto plist = eng::PlistReader::parse(e.plist(), &error);
    ASSERT_TRUE(plist) << error;
    // fromPlist() dereferences the parsed list, so the assertion above must stop the test first
    // when parsing failed.
    auto config = eng::ParticleConfig::fromPlist(*plist, &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->maxParticles, 40);
    EXPECT_FLOAT_EQ(config->duration, 0.25f);
    EXPECT_FLOAT_EQ(config->life.value, 1.5f);
    EXPECT_FLOAT_EQ(config->life.variance, 0.5f);
    EXPECT_FLOAT_EQ(config->angle.variance, 180);
    EXPECT_EQ(config->mode, eng::ParticleConfig::Mode::Gravity);
    EXPECT_FLOAT_EQ(config->gravity.speed.value, 300);
    EXPECT_FLOAT_EQ(config->gravity.gravity.y, -400);
    EXPECT_FLOAT_EQ(config->startSize.variance, 10);
    EXPECT_FLOAT_EQ(config->endSize.value, -1);
    EXPECT_FLOAT_EQ(config->startColor.value.g, 0.5f);
    EXPECT_FLOAT_EQ(config->endColor.value.b, 0.6f);
    EXPECT_FLOAT_EQ(config->sourceVariance.x, 12);
    EXPECT_NE(config->blend, eng::BlendMode::Alpha);
    EXPECT_EQ(config->textureFile, "a & b.png");
    // The rate is derived from other fields: 40 particles over a mean life of 1.5 s is about 26.67
    // a second. The 0.25 s duration plays no part in it.
    EXPECT_NEAR(config->emissionRate, 40 / 1.5f, 1e-3);
}

TEST(Emitter, RadiusModeKeepsItsRadii) {
    assetgen::Emitter e;
    e.type = assetgen::Emitter::Radius;
    e.maxRadius = {200, 20};
    e.minRadius = {10, 0};
    e.rotatePerSecond = {90, 30};
    e.textureFileName = "dot.png";
    auto config = eng::ParticleConfig::fromPlist(*eng::PlistReader::parse(e.plist()));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mode, eng::ParticleConfig::Mode::Radius);
    EXPECT_FLOAT_EQ(config->radius.startRadius.value, 200);
    // Particles travel from the larger radius to the smaller one, so maxRadius (200) lands in
    // startRadius and minRadius (10) in endRadius.
    EXPECT_FLOAT_EQ(config->radius.endRadius.value, 10);
    EXPECT_FLOAT_EQ(config->radius.degreesPerSecond.variance, 30);
}

TEST(Emitter, RefusesEmittersThatCouldNotShowAnything) {
    // A default emitter names no texture, and that alone makes plist() throw.
    assetgen::Emitter noTexture;
    EXPECT_THROW(noTexture.plist(), assetgen::PackError);
    assetgen::Emitter empty;
    // With a texture set, the particle count of 0 is the one reason left to refuse.
    empty.textureFileName = "dot.png";
    empty.maxParticles = 0;
    EXPECT_THROW(empty.plist(), assetgen::PackError);
}
