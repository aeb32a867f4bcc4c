// The text form of the settings file: formatting the values, and reading back whatever a file
// holds. Reading never gives up: every complete, well-formed line is taken, and the first thing
// wrong (a bad line, a missing header or end line, a cut-off last line) is described so the
// caller can report the file as broken. Values are kept as their text: an integer in decimal,
// or "true" / "false".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

struct ParsedSettings {
    std::map<std::string, std::string> values;
    // Empty for a sound file; otherwise the first fault found, e.g. "line 3 is not a setting".
    std::string problem;
};

std::string formatSettings(const std::map<std::string, std::string>& values);
ParsedSettings parseSettings(std::string_view text);

}  // namespace eng
