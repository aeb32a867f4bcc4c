// The engine's modules depend on each other only downwards: every include of another module's
// header must be one the table below allows, and the table itself must have no cycle (no two
// modules that include each other, however indirectly). A new module, or a new dependency,
// is added to the table on purpose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SourceTree.h"

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"core", {}},
    {"platform", {}},
    {"files", {"core"}},
    {"host", {"core"}},
    {"plist", {"core", "files"}},
    {"storage", {"core", "files", "platform"}},
    {"audio", {"core", "files"}},
    {"render", {"core", "files"}},
    {"actions", {"core"}},
    {"input", {"core"}},
    {"director", {"core", "actions", "input", "render"}},
    {"display", {"core", "director", "render"}},
    {"nodes", {"core", "files", "plist", "render", "actions", "input", "director"}},
    {"layout", {"core", "files", "actions", "nodes"}},
    {"ui", {"core", "render", "actions", "input", "director"}},
};

const fs::path kEngine = sourceTree("engine");

TEST(Layering, TheAllowedDependenciesHaveNoCycle) {
    std::map<std::string, int> state;  // 1: being visited, 2: done
    std::function<bool(const std::string&)> acyclic = [&](const std::string& m) {
        if (state[m] == 1) return false;
        if (state[m] == 2) return true;
        state[m] = 1;
        for (const auto& d : kMayInclude.at(m))
            if (!acyclic(d)) return false;
        state[m] = 2;
        return true;
    };
    for (const auto& [module, deps] : kMayInclude) {
        EXPECT_TRUE(acyclic(module)) << module << " is part of a cycle";
        for (const auto& d : deps)
            EXPECT_TRUE(kMayInclude.count(d)) << module << " names an unknown module " << d;
    }
}

TEST(Layering, ModulesIncludeOnlyWhatTheyMay) {
    ASSERT_TRUE(fs::is_directory(kEngine)) << kEngine;
    const std::regex include(R"re(^\s*#\s*include\s*"([a-z]+)/)re");
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kEngine)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string module = fs::relative(entry.path(), kEngine).begin()->string();
        ASSERT_TRUE(kMayInclude.count(module)) << "module " << module << " is not in the table";
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include) || m[1] == module) continue;
            EXPECT_TRUE(kMayInclude.at(module).count(m[1]))
                << entry.path().string() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(files, 50u);
}

// The phone library links no SDL: only the desktop platform's backends (the window and its GL
// context, the SDL_Renderer fallback, the audio device, the preference folder) name it. The core
// (rendering, audio mixing, files, settings and the rest) and the phone's backends include no
// SDL header and no header of a desktop backend.
const std::vector<std::string> kDesktopFolders = {"display", "render/sdl", "audio/sdl", "platform/desktop"};

bool inDesktopFolder(const std::string& relative) {
    for (const auto& folder : kDesktopFolders)
        if (relative.rfind(folder + "/", 0) == 0) return true;
    return false;
}

TEST(Layering, OnlyTheDesktopBackendsIncludeSdl) {
    const std::regex include(R"re(^\s*#\s*include\s*[<"]([^>"]+)[>"])re");
    std::set<std::string> coreModules;
    for (const auto& entry : fs::recursive_directory_iterator(kEngine)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string relative = fs::relative(entry.path(), kEngine).generic_string();
        if (inDesktopFolder(relative)) continue;
        coreModules.insert(relative.substr(0, relative.find('/')));
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string header = m[1];
            EXPECT_FALSE(header.rfind("SDL", 0) == 0 || inDesktopFolder(header))
                << entry.path().string() << ":" << n << ": " << line;
        }
    }
    // What the phone library is made of was looked at, not skipped.
    for (const char* module : {"render", "audio", "files", "storage", "director", "platform"})
        EXPECT_TRUE(coreModules.count(module)) << module;
}

}  // namespace
