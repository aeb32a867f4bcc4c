// The runner's command line: what velkcat was asked to do, parsed into plain values. Parsing
// never touches SDL or the disk, so every refusal (an unknown option, a missing value, a window
// size the game cannot use) is a message the caller prints before anything starts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velkcat {

struct Options {
    // The size the game sees, in pixels; a window may show it scaled down.
    int width = 768;
    int height = 1024;
    bool headless = false;
    bool demo = false;
    // The game driven through the phone's native entries, drawn into a GL surface of its own.
    bool asPhone = false;
    bool help = false;
    // Headless runs open no audio device unless asked for with --sound.
    bool sound = false;
    // Headless runs without a script stop after this many frames.
    std::optional<long> frames;
    std::filesystem::path dataDir;    // empty: SDL's preference folder
    std::filesystem::path assetsDir;  // empty: $VELK_ASSETS, else the build's pack
    std::filesystem::path scriptFile;
    std::filesystem::path hostLogFile;
    std::filesystem::path picturesDir;  // empty: "pictures" in the data folder
    std::filesystem::path screenshotFile;
    std::filesystem::path recordFile;    // --record: the session written as a script
    std::filesystem::path frameLogFile;  // --frame-log: a line of figures per frame
};

// Sides outside this range are refused: below it nothing fits, above it no GPU surface holds it.
inline constexpr int kMinSide = 16;
inline constexpr int kMaxSide = 4096;

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

// `args` excludes the program name. Accepts "--name value" and "--name=value".
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string helpText();

}  // namespace velkcat
