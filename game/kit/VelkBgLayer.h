// The bottom root layer: holds the current scene's background layout, and answers the device's
// back key. The first back press of a run opens the host's common page, every later one asks
// the host for its exit prompt.
#pragma once

#include "input/Listeners.h"
#include "nodes/Layer.h"

namespace velk {

class VelkBgLayer : public eng::Layer {
public:
    static VelkBgLayer* getInstance();
    static std::shared_ptr<VelkBgLayer> create();

    // Replaces whatever background was there.
    void setBgNode(const eng::NodePtr& node);
    void onKeyReleased(eng::KeyCode key);

    void onEnter() override;

private:
    eng::KeyListenerPtr keys_;
};

}  // namespace velk
