#include "kit/Pulse.h"

#include "actions/Actions.h"

namespace velk {

eng::ActionPtr pulse(const eng::Node& node, float first, float second, float stage) {
    namespace act = eng::act;
    float sx = node.getScaleX(), sy = node.getScaleY();
    return act::repeatForever(
        act::sequence(act::scaleTo(stage, first * sx), act::scaleTo(stage, second * sy)));
}

}  // namespace velk
