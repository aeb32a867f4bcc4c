// A tool panel's table: one record per tool the child can pull out of the panel, saying what
// the copy under the finger looks like, what comes with it when it is picked up (a smaller copy,
// a particle on the copy, a looping sound), the activity step it marks done, whether a tap makes
// it jump, where on the copy it works, and its effect. A panel is mostly this table and the
// effects; ToolTablePanel runs the pick-up, the moves and the drop over it.
//
// An effect is told about the moves and the drop of its tool through a ToolContext: the tool in
// hand (ToolUse), the node the tools work on (the cat) and the activity's own work counters.
// Effects keep no state of their own.
#pragma once

#include <string_view>

#include "core/Math.h"
#include "input/Touch.h"
#include "kit/ToolUse.h"

namespace eng {
class Sprite;
}

namespace velk {

// The working point is (x - (w * fromLeft - inX) * sx, y + (h * fromBottom + upY) * sy) for a
// finger at (x, y) and a copy of size (w, h) at scale (sx, sy).
struct WorkPoint {
    float fromLeft = 0, inX = 0, fromBottom = 0, upY = 0;
};

struct CopyParticle {
    std::string_view file;  // empty: none
    int z = 0;
    eng::Vec2 at;  // fractions of the copy's size
    float rotation = 0;
};

template <class Work>
struct ToolContext : ToolUse {
    ToolContext(ToolTablePanelBase& panel, eng::NodePtr target, Work& counters)
        : ToolUse(panel), cat(std::move(target)), work(counters) {}
    eng::NodePtr cat;
    Work& work;
};

template <class Work>
class ToolEffect {
public:
    virtual ~ToolEffect() = default;
    // Runs on every move at the tool's working point; false ends the move here, so the copy does
    // not follow the finger on this event.
    virtual bool onMoved(ToolContext<Work>& context, const eng::Touch& touch, eng::Vec2 at) const = 0;
    // The tool was picked up and its copy made: what comes with it (a hint put away, a type chosen).
    virtual void onPickedUp(ToolContext<Work>&) const {}
    // The tool leaves the finger, dropped or taken by the system: what runs only while it is held
    // ends here (a stroke, a blowing fur, closed eyes).
    virtual void onLetGo(ToolContext<Work>&) const {}
    // The loop the tool's use plays after the copy is laid (a pour, a kiss, a bouncing ball);
    // the panel stops it, with the tool's own loop, whenever the tool leaves the finger, and the
    // use stops it when it ends. Empty: none.
    virtual std::string_view useLoop() const { return {}; }
    // The tool's own part of a drop, after onLetGo.
    virtual void onDropped(ToolContext<Work>&) const {}
};

template <class Work>
struct PanelTool {
    std::string_view name{};
    std::string_view copyPicture{};
    int step = -1;                 // the step it marks done when picked up, or -1
    bool jumpsOnTap = true;        // a tap makes it jump in place
    bool stopsJump = false;        // stops the panel's jumping hint before it is picked up
    float copyScale = 0;           // times the small screen scale; 0 keeps the usual copy size
    CopyParticle particle{};       // on the copy
    std::string_view loopSound{};  // plays while the tool is held
    WorkPoint point{};
    const ToolEffect<Work>* effect = nullptr;  // null: nothing happens while it moves
};

// Where a tool works for a finger at `finger` and a copy of `size` at scale (sx, sy).
eng::Vec2 workingPoint(const WorkPoint& point, eng::Vec2 finger, eng::Size size, float sx, float sy);

// The pick-up's extras: the copy's own scale, a particle on it, a looping sound.
void addCopyExtras(eng::Sprite& copy, float copyScale, const CopyParticle& particle,
                   std::string_view loopSound);

}  // namespace velk
