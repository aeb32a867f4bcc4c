// The second root layer: holds the current scene's view and the overlays added on top of it
// (mini-game chooser, mini-games, store). It remembers the view last added, without owning it:
// once a switch has removed that view the handle reads as null.
#pragma once

#include "nodes/Layer.h"

namespace velk {

class VelkMainLayer : public eng::Layer {
public:
    static VelkMainLayer* getInstance();
    static std::shared_ptr<VelkMainLayer> create();

    // Adds `view` and records it as the current view; a null view adds nothing.
    void addUINode(const eng::NodePtr& view);
    eng::NodePtr getUINode() const { return uiNode_.lock(); }
    void setUINode(const eng::NodePtr& node) { uiNode_ = node; }

private:
    std::weak_ptr<eng::Node> uiNode_;
};

}  // namespace velk
