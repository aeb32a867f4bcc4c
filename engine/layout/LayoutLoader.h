// Layout files: our JSON description of a screen's node tree (docs/layout-format.md), found by
// name through the search paths and turned into a fresh tree of nodes, sprites, labels, colour
// layers, progress bars and particle systems that is not added anywhere yet. The layout's
// optional timeline is read from the same file and kept with the root (Timeline::play runs it).
// Loading never fails hard: a missing file, bad JSON, a value of the wrong type or an unknown node
// type is reported once, naming the file and where it breaks, and an empty node stands in for the
// tree. Doubtful but usable content (an unknown key, a key frame past the timeline's end) is
// reported and the rest of the layout loads. A file larger than kMaxFileBytes is refused unread.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/Node.h"

namespace eng {

class LayoutLoader {
public:
    // Far above any screen's layout (the largest of the game's is some tens of kilobytes).
    static constexpr size_t kMaxFileBytes = 4u << 20;

    // Never null.
    static NodePtr load(std::string_view fileName);
    // The same from text already in memory; `fileName` names it in reports and records.
    static NodePtr loadFromText(std::string_view text, std::string_view fileName);
};

}  // namespace eng
