// Fitting the 680 x 1024 portrait design to a window, as plain functions of the window (and
// design) size, so they can be checked with a table and used by any view without the scene
// switcher. Full X and Y are the window-to-design ratios per axis; the big scale, the larger of
// them, lets the design cover the window; the small scale, the smaller, keeps all of it inside.
// A layout's root is scaled by a SCALETYPE rule and its design rectangle (680 x 1024 times the
// root's scale) is placed by an ALIGNTYPE rule.
//
// The functions without a window argument read the engine's current window size on every call.
#pragma once

#include "core/Math.h"

namespace eng {
class Node;
}

namespace velk {

enum SCALETYPE {
    SCALE_BIG = 2,     // uniform big scale: covers the window, parts may fall outside
    SCALE_SMALL = 3,   // uniform small scale: the whole design rectangle is inside the window
    SCALE_FULL = 4,    // stretched: x by FullScaleX, y by FullScaleY
    SCALE_FULL_X = 5,  // uniform FullScaleX
    SCALE_FULL_Y = 6,  // uniform FullScaleY
};

enum ALIGNTYPE {
    ALIGN_CENTER = 2,
    ALIGN_LEFT_BOTTOM = 3,
    ALIGN_LEFT_TOP = 4,
    ALIGN_LEFT_CENTER = 5,
    ALIGN_TOP_CENTER = 6,
    ALIGN_RIGHT_BOTTOM = 7,
    ALIGN_RIGHT_TOP = 8,
    ALIGN_RIGHT_CENTER = 9,
    ALIGN_BOTTOM_CENTER = 10,
};

namespace fit {

inline constexpr eng::Size kDesignSize{680, 1024};

float fullScaleX(eng::Size window, eng::Size design = kDesignSize);
float fullScaleY(eng::Size window, eng::Size design = kDesignSize);
float bigScale(eng::Size window, eng::Size design = kDesignSize);
float smallScale(eng::Size window, eng::Size design = kDesignSize);

// The root's scale under `rule`; a value outside the rules keeps `ownScale`.
eng::Vec2 layoutScale(SCALETYPE rule, eng::Size window, eng::Vec2 ownScale, eng::Size design = kDesignSize);
// Where a root scaled by `scale` goes under `align`; a value outside the rules gives (0, 0).
eng::Vec2 layoutPosition(ALIGNTYPE align, eng::Size window, eng::Vec2 scale, eng::Size design = kDesignSize);

// Product of the scales of `node` and all its ancestors: its total scale on screen.
float nodeScaleX(const eng::Node* node);
float nodeScaleY(const eng::Node* node);
// False for a null node or when any ancestor is hidden; the node's own flag is not looked at.
bool ancestorsVisible(const eng::Node* node);

// The same scales for the engine's window as it is now.
eng::Size window();
float fullScaleX();
float fullScaleY();
float bigScale();
float smallScale();

}  // namespace fit
}  // namespace velk
