#include "views/ToolTablePanelBase.h"

#include "actions/Actions.h"
#include "nodes/Sprite.h"

namespace velk {

void ToolTablePanelBase::onToolLaid() {
    // The copy leaves the scene before the panel lets go of it. With the drop node cleared too,
    // ToolTablePanel ignores later moves and skips the rest of the drop.
    if (auto copy = getDropingView()) copy->removeFromParent();
    setDropingView(nullptr);
    setDropNode(nullptr);
}

eng::ActionPtr ToolTablePanelBase::jumpInPlace() {
    return eng::act::jumpBy(kJumpTime, {0, 0}, kJumpHeight, 1);
}

}  // namespace velk
