#include "kit/ToolUse.h"

#include "kit/ToolTablePanelBase.h"
#include "nodes/Sprite.h"

namespace velk {

eng::NodePtr ToolUse::getTool() const {
    return panel_.getDropNode();
}

eng::NodePtr ToolUse::getPanelLayout() const {
    return panel_.getUINode();
}

std::weak_ptr<ToolTablePanelBase> ToolUse::keepPanel() const {
    return std::static_pointer_cast<ToolTablePanelBase>(panel_.self());
}

std::shared_ptr<eng::Sprite> ToolUse::getCopy() const {
    return panel_.getDropingView();
}

void ToolUse::playEffect(const std::string& file) {
    panel_.onPlayEffect(file);
}

void ToolUse::closeEyes(bool closed) {
    panel_.onCloseEye(closed);
}

int ToolUse::getMoveCount() const {
    return panel_.getMoveCount();
}

void ToolUse::setMoveCount(int moves) {
    panel_.setMoveCount(moves);
}

void ToolUse::lay() {
    panel_.onToolLaid();
}

}  // namespace velk
