// What a tool's effect may do with the tool the child is using: look at the tool and its copy
// under the finger, play a sound through the panel's throttle, close or open the cat's eyes, read
// and reset the moves of this drag, and lay the tool down for good (the copy goes, nothing is in
// hand any more). A use that goes on after the drag (a pour, a kiss) finds the panel's layout,
// where the used tool grows back, and keeps a handle of the panel for its later steps.
// Everything else of the panel stays the panel's.
#pragma once

#include <memory>
#include <string>

#include "core/Node.h"

namespace eng {
class Sprite;
}

namespace velk {

class ToolTablePanelBase;

class ToolUse {
public:
    explicit ToolUse(ToolTablePanelBase& panel) : panel_(panel) {}

    eng::NodePtr getTool() const;
    // The panel's own layout, where its tools are.
    eng::NodePtr getPanelLayout() const;
    // The panel, for what runs after this drag; null once the panel is gone.
    std::weak_ptr<ToolTablePanelBase> keepPanel() const;
    std::shared_ptr<eng::Sprite> getCopy() const;
    // At most one throttled sound per half second, shared by the whole panel.
    void playEffect(const std::string& file);
    void closeEyes(bool closed);
    int getMoveCount() const;
    void setMoveCount(int moves);
    void lay();

private:
    ToolTablePanelBase& panel_;
};

}  // namespace velk
