#include "kit/NotYet.h"

#include "actions/Actions.h"
#include "services/sound/VelkSoundManager.h"

namespace velk {

void shakeNotYet(eng::Node& node) {
    namespace act = eng::act;
    VelkSoundManager::getInstance()->onPlayEffect(kNotYetSound);
    node.stopActionByTag(kNotYetTag);
    node.setRotation(0);
    auto shake = act::sequence(act::rotateTo(0.06f, kNotYetDegrees), act::rotateTo(0.12f, -kNotYetDegrees),
                               act::rotateTo(0.1f, kNotYetDegrees / 2), act::rotateTo(0.06f, 0));
    shake->setTag(kNotYetTag);
    node.runAction(shake);
}

}  // namespace velk
