/*
 * Writes a map as a header, one "key=value" line per entry and an end line with the count, and
 * reads such text back. The parser walks the text line by line, keeps the entries it can use and
 * remembers the first fault. Keys are escaped on the way out and strictly unescaped on the way in,
 * so the line structure cannot be confused with a key's content.
 */
#include "storage/SettingsText.h"

#include <charconv>
#include <optional>

namespace eng {
namespace {

constexpr std::string_view kHeader = "#velk-settings 1";
constexpr std::string_view kEnd = "#end ";
constexpr char kHex[] = "0123456789ABCDEF";

// A key must never start a header line, hold the '=' that ends it, or break its line.
bool needsEscape(unsigned char c) {
    // Bytes from 0x80 up are left alone, so UTF-8 keys stay readable in the file.
    return c == '%' || c == '=' || c == '#' || c < 0x20 || c == 0x7f;
}

// The key "a=b" becomes "a%3Db": '=' is 0x3D, whose high half gives '3' and whose low half, 13,
// gives 'D'.
std::string encodeKey(std::string_view key) {
    std::string out;
    for (unsigned char c : key) {
        if (needsEscape(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Lower-case digits are refused, matching the upper-case ones encodeKey writes.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decodeKey(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            // encodeKey would have escaped this byte, so a raw one marks the line as malformed.
            if (needsEscape(c)) return std::nullopt;
            out += static_cast<char>(c);
            continue;
        }
        // Both digits must be there: in "a%3" the '%' is at 1, and 1 + 2 reaches the size 3, so
        // the key is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

bool isInteger(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool isValue(std::string_view text) {
    return text == "true" || text == "false" || isInteger(text);
}

// Parsing into an unsigned type makes from_chars refuse a minus sign, so "-1" is no count.
std::optional<size_t> parseCount(std::string_view text) {
    size_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string formatSettings(const std::map<std::string, std::string>& values) {
    std::string out(kHeader);
    out += '\n';
    // Values go out unescaped, so they must not contain a line break. The map's order makes equal
    // maps give equal text.
    for (const auto& [key, value] : values) out += encodeKey(key) + "=" + value + "\n";
    out += std::string(kEnd) + std::to_string(values.size()) + "\n";
    return out;
}

ParsedSettings parseSettings(std::string_view text) {
    ParsedSettings parsed;
    auto fault = [&](std::string what) {
        if (parsed.problem.empty()) parsed.problem = std::move(what);
    };
    if (text.empty()) {
        parsed.problem = "the file is empty";
        return parsed;
    }
    size_t lineNumber = 0, entries = 0;
    std::optional<size_t> declared;
    while (!text.empty()) {
        size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            // A last line without its newline was cut off mid-write: even a value that parses
            // may have lost digits, so none of it is taken.
            fault("it ends in the middle of line " + std::to_string(lineNumber + 1));
            break;
        }
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = "line " + std::to_string(lineNumber);
        if (declared) {
            fault(where + " follows the end line");
            continue;
        }
        if (lineNumber == 1 && line == kHeader) continue;
        // A wrong first line is not skipped: it falls through and is tried as an entry, so a file
        // that lost only its header keeps its first value.
        if (lineNumber == 1) fault("it does not start with \"" + std::string(kHeader) + "\"");
        if (line.starts_with(kEnd)) {
            declared = parseCount(line.substr(kEnd.size()));
            if (!declared) {
                fault(where + " is a broken end line");
                // Marks the end as seen, so later lines are refused, and keeps the count check
                // below from adding a mismatch.
                declared = entries;
            }
            continue;
        }
        // Counted before the line is checked, because the end line counts lines: a malformed or
        // repeated one is still present, not missing.
        ++entries;
        size_t eq = line.find('=');
        auto key = eq == std::string_view::npos ? std::nullopt : decodeKey(line.substr(0, eq));
        // Without an '=' the key is empty and the test stops there, before eq + 1 could wrap
        // around to 0.
        if (!key || !isValue(line.substr(eq + 1))) {
            fault(where + " is not a setting");
            continue;
        }
        // When a key is repeated, the later line wins.
        parsed.values[*key] = std::string(line.substr(eq + 1));
    }
    if (!declared) {
        fault("its end line is missing");
    } else if (*declared != entries) {
        fault("it holds " + std::to_string(entries) + " value lines where its end line says " +
              std::to_string(*declared));
    }
    return parsed;
}

}  // namespace eng
