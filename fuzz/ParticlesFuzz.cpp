// A property list from the fuzzer, read as an emitter description; when it is one, its
// particle system runs on stage for two seconds in uneven frames.
#include "FuzzStage.h"
#include "nodes/ParticleSystem.h"
#include "plist/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startInput();
    auto list = eng::PlistReader::parse(fuzz::text(data, size));
    if (!list) return 0;
    auto config = eng::ParticleConfig::fromPlist(*list);
    if (!config) return 0;
    auto system = eng::ParticleSystem::createWithConfig(std::move(*config));
    fuzz::stage().addChild(system);
    fuzz::stepFrames(30, 1.0f / 60.0f);
    fuzz::stepFrames(3, 0.5f);
    system->stopSystem();
    fuzz::stepFrames(2, 1.0f);
    system->removeFromParent();
    return 0;
}
