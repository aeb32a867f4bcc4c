// Loading layout files and fitting them to the window. Every layout is drawn for the 680 x 1024
// portrait design size; a loaded layout's root is scaled by one of the SCALETYPE rules and its
// design rectangle (always 680 x 1024 times the root's scale, whatever the root's own size) is
// placed by one of the ALIGNTYPE rules. The returned root is not added anywhere.
#pragma once

#include <string>

#include "core/Node.h"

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

class VelkReaderManager {
public:
    // Other scale values keep the layout's own scale; other align values put it at (0, 0).
    static eng::NodePtr getNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale);
    static eng::NodePtr getNodeFromStudio680_1024(const std::string& file, ALIGNTYPE align, SCALETYPE scale);
    // The layout with its timeline playing from frame 0; played once, it removes itself at the end.
    static eng::NodePtr getActionNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale,
                                                bool loop);
    // The fitting alone, for a root that is already loaded.
    static void fitToScreen(eng::Node& root, ALIGNTYPE align, SCALETYPE scale);
};

}  // namespace velk
