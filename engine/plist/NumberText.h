// A number written in a file, read the same under every locale: a plain decimal ("0.15",
// "-3", "1e2", an optional leading "+"), with blanks around it allowed and nothing else. The C
// library's strtod would follow the process locale, where "0.15" stops at the point under a
// comma-decimal one such as de_DE.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

// Nullopt for anything else, and for a number too large for a double.
std::optional<double> parseNumber(std::string_view text);

}  // namespace eng
