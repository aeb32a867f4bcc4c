// The spa's tools as the panel knows them: for each tool name, the picture of the copy that
// follows the finger, what comes with it when it is picked up (a smaller copy, a particle on the
// copy, a looping sound), the step it marks done, where on the copy it works, and its effect.
// Like tools share a row's effect (the two shampoos, the fruit and their twins).
#pragma once

#include <string_view>

#include "core/Math.h"

namespace velk {

class MaskToolEffect;

// The fourteen steps of the spa, by their index among the panel's step flags. The first eleven
// are marked by the tools; the last three by the claws clipped in each close-up.
enum MaskStep {
    STEP_LEAVES = 0,
    STEP_MUD = 1,
    STEP_SHAMPOO = 2,
    STEP_SHOWER = 3,
    STEP_TOWEL = 4,
    STEP_DRYING = 5,
    STEP_MASK = 6,
    STEP_FRUIT = 7,
    STEP_EARS = 8,
    STEP_CLIPPER = 9,
    STEP_PUFF = 10,
    STEP_PAW_CLAWS = 11,
    STEP_FIRST_NAILS = 12,
    STEP_SECOND_NAILS = 13,
    STEP_COUNT = 14,
};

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

struct MaskTool {
    std::string_view name;
    std::string_view copyPicture;
    int step;         // the MaskStep it marks done when picked up, or -1
    bool jumpsOnTap;  // a tap makes it jump in place
    bool stopsJump;   // stops the panel's jumping hint before it is picked up
    float copyScale;  // times the small screen scale; 0 keeps the usual copy size
    CopyParticle particle;
    std::string_view loopSound;  // empty: none
    WorkPoint point;
    const MaskToolEffect* effect;  // null: nothing happens while it moves
};

// The tool of this name, or null for a node the panel does not drag.
const MaskTool* findMaskTool(std::string_view name);

// Where the tool works for a finger at `finger` and a copy of `size` at scale (sx, sy).
eng::Vec2 workingPoint(const MaskTool& tool, eng::Vec2 finger, eng::Size size, float sx, float sy);

}  // namespace velk
