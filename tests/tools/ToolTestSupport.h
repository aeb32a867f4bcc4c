// Helpers for the generator's tests: a scratch folder of the test's own, whole-file reads,
// running a program with arguments (no shell) for its exit status, and the engine set up to
// read a pack folder through the game's search paths with no problem reports left over.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "render/TextureCache.h"

extern char** environ;

namespace tooltest {

inline std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeAll(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Exit status of the program, or -1 when it did not run or did not exit normally. Its output
// goes to /dev/null so test logs stay readable.
inline int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Files under `root`, as pack names ("common/hui.png"), sorted.
inline std::vector<std::string> filesUnder(const std::filesystem::path& root) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) names.push_back(std::filesystem::relative(e.path(), root).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// The engine reading `root` as the game does: the search paths "common", "sound", "particle".
inline void usePack(const std::filesystem::path& root) {
    auto& files = eng::FileUtils::instance();
    files.reset();
    files.setAssetRoot(root);
    for (const char* dir : {"common", "sound", "particle"}) files.addSearchPath(dir);
    eng::TextureCache::instance().clear();
    eng::clearProblems();
}

inline std::string problems() {
    std::string all;
    for (const std::string& m : eng::problemMessages()) all += "\n  " + m;
    return all;
}

}  // namespace tooltest
