#include "kit/VelkBgLayer.h"

#include "director/Director.h"
#include "services/host/VelkSDKManager.h"
#include "state/RunInstance.h"
#include "state/VelkData.h"

namespace velk {

VelkBgLayer* VelkBgLayer::getInstance() {
    return RunInstance<VelkBgLayer>::get(&VelkBgLayer::create);
}

std::shared_ptr<VelkBgLayer> VelkBgLayer::create() {
    return std::make_shared<VelkBgLayer>();
}

void VelkBgLayer::setBgNode(const eng::NodePtr& node) {
    removeAllChildren();
    addChild(node);
}

void VelkBgLayer::onEnter() {
    if (!keys_) {
        keys_ = std::make_shared<eng::KeyListener>();
        keys_->onReleased = [this](eng::KeyCode key) { onKeyReleased(key); };
        eng::Director::instance().getEventDispatcher().addKeyListener(keys_, this);
    }
    eng::Layer::onEnter();
}

void VelkBgLayer::onKeyReleased(eng::KeyCode key) {
    if (key != eng::KeyCode::Back) return;
    auto* data = VelkData::getInstance();
    if (!data->getIsCommon()) {
        data->setIsCommon(true);
        VelkSDKManager::showCommon();
    } else {
        VelkSDKManager::showExit();
    }
}

}  // namespace velk
