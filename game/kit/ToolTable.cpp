#include "kit/ToolTable.h"

#include <string>

#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "services/layouts/ScreenFit.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {

eng::Vec2 workingPoint(const WorkPoint& p, eng::Vec2 finger, eng::Size size, float sx, float sy) {
    return {finger.x - (size.width * p.fromLeft - p.inX) * sx,
            finger.y + (size.height * p.fromBottom + p.upY) * sy};
}

void addCopyExtras(eng::Sprite& copy, float copyScale, const CopyParticle& particle,
                   std::string_view loopSound) {
    if (copyScale > 0) copy.setScale(fit::smallScale() * copyScale);
    if (!particle.file.empty()) {
        auto system = eng::ParticleSystem::create(particle.file);
        auto size = copy.getContentSize();
        system->setPosition(size.width * particle.at.x, size.height * particle.at.y);
        system->setRotation(particle.rotation);
        copy.addChild(system, particle.z);
    }
    if (!loopSound.empty()) VelkSoundManager::getInstance()->onPlayLoopEffect(std::string(loopSound));
}

}  // namespace velk
