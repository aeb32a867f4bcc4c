// What a tool's effect may do with the tool the child is using: look at the tool and its copy
// under the finger, play a sound through the panel's throttle, close or open the cat's eyes, read
// and reset the moves of this drag, and lay the tool down for good (the copy goes, nothing is in
// hand any more). Everything else of the panel stays the panel's.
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
