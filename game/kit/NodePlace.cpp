#include "kit/NodePlace.h"

namespace velk {

eng::Vec2 worldPosition(const eng::Node& node) {
    const auto* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

eng::Vec2 positionIn(const eng::Node& space, const eng::Node& node) {
    return space.convertToNodeSpace(worldPosition(node));
}

}  // namespace velk
