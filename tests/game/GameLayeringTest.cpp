// The game's folders are a stack, and every include of another folder's header goes down it:
// the catalogue at the bottom, then the state everyone reads, the services (sound, the host
// bridge, locks, coins, screenshots, layout loading), painting, the kit of views every activity
// is built from, the activities (scenes and mini-games, which do not include one another but
// for the two that open a mini-game's view), and the composition root with the platform glue on
// top. The table below is that stack; it must have no cycle, and a new folder or a new arrow is
// added to it on purpose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "SourceTree.h"

namespace {

namespace fs = std::filesystem;
using Folders = std::set<std::string>;

Folders operator+(Folders a, const Folders& b) {
    a.insert(b.begin(), b.end());
    return a;
}

const Folders kBase = {"catalogue", "state"};
const Folders kServices = kBase + Folders{"services/layouts", "services/sound", "services/host",
                                          "services/locks",   "services/coins", "services/screenshots"};
const Folders kKit = kServices + Folders{"kit"};
const Folders kActivity = kKit + Folders{"paint"};
const Folders kActivities = {"minigames",   "scenes/loading", "scenes/home",  "scenes/map", "scenes/mask",
                             "scenes/play", "scenes/makeup",  "scenes/dress", "scenes/show"};
const Folders kRoot = kActivity + kActivities + Folders{"app"};

const std::map<std::string, Folders> kMayInclude = {
    {"catalogue", {}},
    {"state", {"catalogue"}},
    {"services/layouts", kBase},
    {"services/sound", kBase},
    {"services/host", kBase},
    {"services/locks", kBase + Folders{"services/host", "services/sound"}},
    {"services/coins", kBase},
    {"services/screenshots", kBase},
    {"paint", kBase},
    {"kit", kServices},
    {"minigames", kKit},
    {"scenes/loading", kKit},
    {"scenes/home", kKit},
    {"scenes/map", kKit + Folders{"minigames"}},
    {"scenes/mask", kKit + Folders{"minigames"}},
    {"scenes/play", kKit},
    {"scenes/makeup", kActivity},
    {"scenes/dress", kKit},
    {"scenes/show", kKit},
    {"app", kRoot},
    {"platform", kRoot},
    {"platform/jni", kRoot + Folders{"platform"}},
};

const fs::path kGame = sourceTree("game");

TEST(GameLayering, TheAllowedDependenciesHaveNoCycle) {
    std::map<std::string, int> state;  // 1: being visited, 2: done
    std::function<bool(const std::string&)> acyclic = [&](const std::string& folder) {
        if (state[folder] == 1) return false;
        if (state[folder] == 2) return true;
        state[folder] = 1;
        for (const auto& d : kMayInclude.at(folder))
            if (d != folder && !acyclic(d)) return false;
        state[folder] = 2;
        return true;
    };
    for (const auto& [folder, deps] : kMayInclude) {
        for (const auto& d : deps)
            ASSERT_TRUE(kMayInclude.count(d)) << folder << " names an unknown folder " << d;
        EXPECT_TRUE(acyclic(folder)) << folder << " is part of a cycle";
    }
}

// The folder of a game header an include names ("kit" for "kit/ToolView.h"), or "" when the
// include is not of the game (the engine's, the library's).
std::string gameFolderOf(const std::string& included) {
    if (!fs::is_regular_file(kGame / included)) return "";
    return fs::path(included).parent_path().generic_string();
}

TEST(GameLayering, FoldersIncludeOnlyWhatTheyMay) {
    ASSERT_TRUE(fs::is_directory(kGame)) << kGame;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kGame)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string folder = fs::relative(entry.path().parent_path(), kGame).generic_string();
        ASSERT_TRUE(kMayInclude.count(folder)) << "folder " << folder << " is not in the table";
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = gameFolderOf(m[1]);
            if (to.empty() || to == folder) continue;
            EXPECT_TRUE(kMayInclude.at(folder).count(to))
                << entry.path().string() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(files, 200u);
}

}  // namespace
