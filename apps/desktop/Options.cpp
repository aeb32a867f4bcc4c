#include "Options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

namespace velkcat {
namespace {

// Whole decimal number, nothing before or after it.
std::optional<long> parseWhole(std::string_view text) {
    // from_chars skips no spaces and takes no plus sign, but does accept a minus. "12px" stops
    // before the end and a number too big for long sets ec, so both are refused.
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string setSize(Options& o, const std::string& value) {
    // The split is at the first x: "768x1024" gives 768 and 1024, while "1x2x3" leaves "2x3" for
    // the height, which is not a whole number. Without an x both sides stay empty and the same
    // message covers it.
    auto x = value.find_first_of("xX");
    auto w = x == std::string::npos ? std::nullopt : parseWhole(std::string_view(value).substr(0, x));
    auto h = x == std::string::npos ? std::nullopt : parseWhole(std::string_view(value).substr(x + 1));
    if (!w || !h) return "--size wants WIDTHxHEIGHT in whole pixels (e.g. 768x1024), not '" + value + "'";
    // The range is checked while the sides are still long, so the casts to int below can't lose
    // anything.
    for (long side : {*w, *h})
        if (side < kMinSide || side > kMaxSide)
            return "--size " + value + ": each side must be from " + std::to_string(kMinSide) + " to " +
                   std::to_string(kMaxSide) + " pixels";
    o.width = static_cast<int>(*w);
    o.height = static_cast<int>(*h);
    return {};
}

std::string setFrames(Options& o, const std::string& value) {
    auto n = parseWhole(value);
    if (!n || *n < 0) return "--frames wants a whole number of frames (0 or more), not '" + value + "'";
    o.frames = *n;
    return {};
}

using Apply = std::function<std::string(Options&, const std::string&)>;

// Takes a pointer to member, so one setter serves every path option; the value is stored as given,
// without looking at the disk.
Apply path(std::filesystem::path Options::*field) {
    return [field](Options& o, const std::string& value) {
        o.*field = value;
        return std::string();
    };
}
// A flag can only be turned on, and its value argument is ignored.
Apply flag(bool Options::*field) {
    return [field](Options& o, const std::string&) {
        o.*field = true;
        return std::string();
    };
}

struct OptionInfo {
    const char* name;
    const char* value;  // null for a flag
    const char* help;
    Apply apply;
};

const std::vector<OptionInfo>& optionTable() {
    static const std::vector<OptionInfo> table = {
        {"--size", "WxH", "game size in pixels (default 768x1024); the window shrinks to fit the screen",
         setSize},
        {"--headless", nullptr, "no display: offscreen drawing, the clock stepped 1/60 s a frame",
         flag(&Options::headless)},
        {"--data-dir", "DIR", "folder of the saved settings (default: SDL's preference folder)",
         path(&Options::dataDir)},
        {"--assets", "DIR",
         "asset root, a folder or a zip archive (default: $VELK_ASSETS, else the installed pack, else the "
         "build's)",
         path(&Options::assetsDir)},
        {"--script", "FILE", "play a script of touches, waits and checks (see docs/runner.md)",
         path(&Options::scriptFile)},
        {"--host-log", "FILE", "also write the simulated host's lines to FILE", path(&Options::hostLogFile)},
        {"--pictures-dir", "DIR", "where saved pictures go (default: DATA-DIR/pictures)",
         path(&Options::picturesDir)},
        {"--record", "FILE",
         "write the session's touches, keys and waits to FILE as a script that replays it",
         path(&Options::recordFile)},
        {"--sound", nullptr,
         "headless runs too open an audio device (SDL's dummy one unless SDL_AUDIODRIVER says)",
         flag(&Options::sound)},
        {"--demo", nullptr, "show the engine demo instead of the game", flag(&Options::demo)},
        {"--as-phone", nullptr,
         "headless runs only: drive the game as a phone app's GL view does, through its native entries",
         flag(&Options::asPhone)},
        {"--frames", "N", "stop after N frames when there is no script", setFrames},
        {"--frame-log", "FILE",
         "write a line per frame to FILE: its times, draw calls, area filled, bytes uploaded and what it did "
         "(a headless run then draws every frame)",
         path(&Options::frameLogFile)},
        {"--screenshot", "FILE.png", "write the last frame to FILE.png when the run ends",
         path(&Options::screenshotFile)},
        {"--help", nullptr, "show this help", flag(&Options::help)},
    };
    return table;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only the first equals sign splits, so "--data-dir=a=b" gives the value "a=b". Arguments
        // without the leading dashes are left whole for the error message.
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        auto& table = optionTable();
        auto info =
            std::find_if(table.begin(), table.end(), [&](const OptionInfo& s) { return name == s.name; });
        if (info == table.end()) {
            if (!name.starts_with("-"))
                return {std::nullopt, "unexpected argument '" + name + "' (see --help)"};
            return {std::nullopt, "unknown option '" + name + "' (see --help)"};
        }
        // inlineValue is tested rather than the value's text, so "--headless=" is refused as well
        // as "--headless=1".
        if (!info->value && inlineValue) return {std::nullopt, name + " takes no value"};
        if (info->value && !inlineValue) {
            if (i + 1 >= args.size())
                return {std::nullopt, name + " needs a value: " + name + " " + info->value};
            // Moves i on so that the value is not read as an option next time round. Whatever
            // follows is taken, even if it starts with a dash.
            value = args[++i];
        }
        // Catches both "--script=" and a separate empty argument.
        if (info->value && value.empty()) return {std::nullopt, name + " needs a non-empty value"};
        // A repeated option simply overwrites the earlier value.
        if (auto error = info->apply(options, value); !error.empty()) return {std::nullopt, error};
    }
    return {options, {}};
}

std::string helpText() {
    std::string text =
        "Usage: velkcat [options]\n"
        "Runs Velk Cat Care in a window, or headless with a script.\n\n"
        "Options:\n";
    for (auto& info : optionTable()) {
        std::string left = std::string("  ") + info.name + (info.value ? std::string(" ") + info.value : "");
        // Pads the left column to 26 characters, or two past longer text: "  --size WxH" has 12,
        // so max(14, 26) gives 26.
        left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
        text += left + info.help + "\n";
    }
    text +=
        "\nExit status: 0 when the run ends normally, 1 when a script fails or the run cannot start,\n"
        "2 for a bad option, 128 + the signal's number when SIGTERM or SIGINT ended the run.\n";
    return text;
}

}  // namespace velkcat
