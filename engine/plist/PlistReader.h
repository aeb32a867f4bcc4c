// The property-list reader: the XML plist format (a <plist> holding one <dict>, <array>,
// <string>, <real>, <integer>, <true/>, <false/>, <date> or <data>) into PlistValue trees, on
// pugixml. Errors say what breaks and where (line and column), because a hand-edited particle
// file is the usual culprit and its author needs to find the spot.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "plist/PlistValue.h"

namespace eng {

class PlistReader {
public:
    // Far above any particle file (the game's are a few kilobytes); a larger file is refused unread.
    static constexpr size_t kMaxFileBytes = 1u << 20;

    // Nullopt when the text is not a property list; `error` then tells what breaks and where
    // ("line 3, column 7: ...").
    static std::optional<PlistValue> parse(std::string_view xml, std::string* error = nullptr);
    // A file found through the search paths. A missing or broken file is reported once, naming
    // the file, and gives nullopt.
    static std::optional<PlistValue> load(std::string_view name);
};

}  // namespace eng
