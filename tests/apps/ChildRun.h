// The real velkcat run as a child process of a test, in a folder of its own, with the test's
// environment plus what the test adds: its exit status or the signal that ended it, what it wrote
// on standard error (err.txt in the folder) and the most memory it held.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace velkcat::test {

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ChildRun {
    int exitStatus = -1;  // -1 when a signal ended it
    int signal = 0;
    long maxResidentKb = 0;
    std::string errors;
};

// Runs velkcat with `args` in `folder` (made if missing); `env` entries ("NAME=value") replace
// the test's own variables of the same names. Standard output goes to out.txt there.
inline ChildRun runVelkcat(const std::filesystem::path& folder, const std::vector<std::string>& args,
                           const std::vector<std::string>& env = {}) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> argStrings = {VELKCAT_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = env;
    for (char** e = environ; *e; ++e) {
        const std::string variable = *e;
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (const auto& mine : env) replaced = replaced || mine.starts_with(name);
        if (!replaced) envStrings.push_back(variable);
    }
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (auto& s : strings) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    auto argv = pointers(argStrings), envp = pointers(envStrings);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
    posix_spawn_file_actions_addopen(&files, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildRun run;
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        struct rusage usage {};
        ::wait4(child, &status, 0, &usage);
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        run.maxResidentKb = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&files);
    run.errors = readText(folder / "err.txt");
    return run;
}

}  // namespace velkcat::test
