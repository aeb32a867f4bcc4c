/*
 * Adds an endless spin, so whoever hides the marker must stop its actions.
 */
#include "scenes/mask/MaskCloseUps.h"

#include "actions/Actions.h"

namespace velk {

void startEarMarker(eng::Node& marker) {
    marker.setOpacity(255);
    marker.runAction(eng::act::repeatForever(eng::act::rotateBy(0.5f, 360)));
}

}  // namespace velk
