// Loading layout files and fitting them to the window. Every layout is drawn for the 680 x 1024
// portrait design size; a loaded layout's root is scaled by one of the SCALETYPE rules and its
// design rectangle (always 680 x 1024 times the root's scale, whatever the root's own size) is
// placed by one of the ALIGNTYPE rules (the arithmetic is in app/ScreenFit.h). The returned root
// is not added anywhere.
#pragma once

#include <string>

#include "core/Node.h"
#include "services/layouts/ScreenFit.h"

namespace velk {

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
