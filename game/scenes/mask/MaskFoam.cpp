/*
 * Shrinks the bubble before removing it, so it stays a child meanwhile.
 */
#include "scenes/mask/MaskFoam.h"

#include "actions/Actions.h"

namespace velk {

void washAwayFoam(eng::Node& bubble) {
    namespace act = eng::act;
    bubble.runAction(act::sequence(act::scaleTo(0.5f, 0), act::removeSelf()));
}

}  // namespace velk
