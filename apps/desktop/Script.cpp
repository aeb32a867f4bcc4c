#include "Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "NodePath.h"
#include "Options.h"

namespace velkcat {
namespace {

struct CommandInfo {
    const char* name;
    Op op;
    // One letter an argument: x a coordinate, s seconds (0 or more), p a node path, f a file,
    // n a finger number (0 to kMaxFinger), w a side of the game in pixels (as --size gives it).
    const char* args;
    const char* usage;
    // How many of the last arguments may be left out.
    size_t optional = 0;
};

constexpr int kMaxFinger = 9;

const CommandInfo kCommands[] = {
    {"wait", Op::Wait, "s", "wait S"},
    {"tap", Op::Tap, "xx", "tap X Y"},
    {"down", Op::Down, "xxn", "down X Y [FINGER]", 1},
    {"move", Op::Move, "xxn", "move X Y [FINGER]", 1},
    {"up", Op::Up, "xxn", "up X Y [FINGER]", 1},
    {"cancel", Op::Cancel, "xxn", "cancel X Y [FINGER]", 1},
    {"drag", Op::Drag, "xxxxs", "drag X1 Y1 X2 Y2 S"},
    {"tap-node", Op::TapNode, "p", "tap-node PATH"},
    {"drag-node", Op::DragNode, "pxxs", "drag-node PATH X Y S"},
    {"drag-node-to", Op::DragNodeTo, "pps", "drag-node-to PATH PATH2 S"},
    {"back", Op::Back, "", "back"},
    {"background", Op::Background, "", "background"},
    {"foreground", Op::Foreground, "", "foreground"},
    {"lose-context", Op::LoseContext, "", "lose-context"},
    {"low-memory", Op::LowMemory, "", "low-memory"},
    {"resize", Op::Resize, "ww", "resize W H"},
    {"screenshot", Op::Screenshot, "f", "screenshot FILE.png"},
    {"dump", Op::Dump, "f", "dump FILE.json"},
    {"state", Op::State, "f", "state FILE.json"},
    {"quit", Op::Quit, "", "quit"},
};

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
        if (t.starts_with('#')) break;
        out.push_back(t);
    }
    return out;
}

// Plain decimal numbers only ("12", "-3.5", "1e2"): no locale, no hex, no inf or nan.
std::optional<float> number(const std::string& text) {
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Checks one argument against its letter; returns what is wrong, or "".
std::string takeArgument(char kind, const std::string& text, ScriptCommand& cmd) {
    // The operating system would end a name at a NUL byte and use a shorter one.
    if (text.find('\0') != std::string::npos) return quote(text) + " holds a NUL byte";
    if (kind == 'p') {
        if (!NodePath::parse(text)) return quote(text) + " is not a node path (names joined by '/')";
        cmd.words.push_back(text);
    } else if (kind == 'f') {
        cmd.words.push_back(text);
    } else {
        auto v = number(text);
        if (!v) return quote(text) + " is not a number";
        if (kind == 's' && *v < 0) return "a time cannot be negative (" + quote(text) + ")";
        if (kind == 'n' && (*v != std::floor(*v) || *v < 0 || *v > kMaxFinger))
            return "a finger is a whole number from 0 to " + std::to_string(kMaxFinger) + " (" + quote(text) +
                   ")";
        if (kind == 'w' && (*v != std::floor(*v) || *v < kMinSide || *v > kMaxSide))
            return "a side is a whole number of pixels from " + std::to_string(kMinSide) + " to " +
                   std::to_string(kMaxSide) + " (" + quote(text) + ")";
        cmd.numbers.push_back(*v);
    }
    return {};
}

}  // namespace

std::string quote(std::string_view word) {
    constexpr size_t kShown = 32;
    static const char kHex[] = "0123456789abcdef";
    std::string out = "'";
    for (unsigned char c : word.substr(0, kShown)) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    out += "'";
    if (word.size() > kShown) out += " (" + std::to_string(word.size()) + " bytes, cut)";
    return out;
}

const char* Script::opName(Op op) {
    for (auto& info : kCommands)
        if (info.op == op) return info.name;
    return "?";
}

ScriptParse Script::parse(const std::string& text, const std::string& name) {
    Script script;
    script.name_ = name;
    // Editors on some systems start UTF-8 files with a byte-order mark; it is not a command.
    std::istringstream in(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        auto words = tokens(line);
        if (words.empty()) continue;
        auto where = name + ":" + std::to_string(lineNo) + ": ";
        auto info = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const CommandInfo& s) { return words[0] == s.name; });
        if (info == std::end(kCommands)) return {std::nullopt, where + "unknown command " + quote(words[0])};
        std::string_view kinds = info->args;
        const size_t given = words.size() - 1, least = kinds.size() - info->optional;
        if (given < least || given > kinds.size()) {
            std::string counts = std::to_string(least);
            if (info->optional > 0) counts += " or " + std::to_string(kinds.size());
            return {std::nullopt, where + words[0] + " takes " + counts + " argument" +
                                      (kinds.size() == 1 ? "" : "s") + " (" + info->usage + "), got " +
                                      std::to_string(given)};
        }
        ScriptCommand cmd{info->op, lineNo, {}, {}};
        for (size_t i = 0; i < given; ++i)
            if (auto error = takeArgument(kinds[i], words[i + 1], cmd); !error.empty())
                return {std::nullopt, where + words[0] + ": " + error};
        script.commands_.push_back(std::move(cmd));
    }
    return {std::move(script), {}};
}

}  // namespace velkcat
