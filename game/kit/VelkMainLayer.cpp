#include "kit/VelkMainLayer.h"

#include "state/RunInstance.h"

namespace velk {

VelkMainLayer* VelkMainLayer::getInstance() {
    return RunInstance<VelkMainLayer>::get(&VelkMainLayer::create);
}

std::shared_ptr<VelkMainLayer> VelkMainLayer::create() {
    return std::make_shared<VelkMainLayer>();
}

void VelkMainLayer::addUINode(const eng::NodePtr& view) {
    if (!view) return;
    addChild(view);
    uiNode_ = view;
}

}  // namespace velk
