/*
 * Launches the game binary as a child process for each scripted run and turns the files it leaves
 * behind into values the tests can check. SetUp fixes the output folder first, since play and the
 * readers resolve their paths against it. Each play waits for its child to exit, so the log, state
 * and picture readers called afterwards see finished files. The captured stderr text is replaced
 * by each run, so problem reports describe the latest one only.
 */
#include "Playthrough.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace velk::playthrough {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so callers that care must check that it
// exists.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Runs the program in `folder` with stdout and stderr in files there; the exit status, or -1.
int runIn(const fs::path& folder, const std::vector<std::string>& args) {
    // The pointers borrow from args, which must outlive the exec; execv needs the closing null.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Only the child changes folder, so relative names the program writes land there; a
        // relative program path would be resolved there too.
        if (chdir(folder.c_str()) != 0) _exit(126);
        int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(126);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the test process's exit handlers and buffered
        // output, which the forked child also holds.
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    // A child killed by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void Playthrough::SetUp() {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    output_ = fs::path(PLAYTHROUGH_OUTPUT) / name;
    fs::remove_all(output_);
    fs::create_directories(output_);
}

void Playthrough::play(const std::string& script, const Where& where) {
    fs::path folder = output(where.folder);
    fs::create_directories(folder);
    fs::path scriptFile = fs::path(PLAYTHROUGH_SCRIPTS) / script;
    ASSERT_TRUE(fs::exists(scriptFile)) << scriptFile << " is missing";
    int status = runIn(
        folder, {VELKCAT_BINARY, "--headless", "--size", "768x1024", "--assets", VELK_ASSET_DIR, "--script",
                 scriptFile.string(), "--data-dir", dataDir(where.data).string(), "--host-log", "host.log"});
    // Read before the status check so that a failed run's message can include it.
    errors_ = readText(folder / "stderr.txt");
    ASSERT_EQ(status, 0) << "velkcat on " << script << " in " << folder << " failed:\n" << errors_;
    if (!where.problemsExpected) {
        EXPECT_EQ(problemReports(), std::vector<std::string>{}) << script << " met problems";
    }
}

std::vector<std::string> Playthrough::problemReports() const {
    static const std::regex report("^velk: (missing file|missing node|broken file|problem): .*");
    std::vector<std::string> out;
    for (auto& line : lines(errors_))
        if (std::regex_match(line, report)) out.push_back(line);
    return out;
}

std::string Playthrough::sceneIn(const std::string& stateFile) const {
    auto s = state(stateFile);
    return s.value("scene", "(no scene in " + output(stateFile).string() + ")");
}

std::vector<std::string> Playthrough::hostLines(const std::string& folder) const {
    fs::path log = output(folder) / "host.log";
    EXPECT_TRUE(fs::exists(log)) << log << " was not written";
    std::vector<std::string> out;
    // Only a prefix at the very start is cut: "host: showAdmobJNI" becomes "showAdmobJNI", and
    // other lines stay whole.
    for (auto& line : lines(readText(log)))
        out.push_back(line.rfind("host: ", 0) == 0 ? line.substr(6) : line);
    return out;
}

std::vector<std::string> Playthrough::hostCalls(const std::string& folder) const {
    std::vector<std::string> out;
    for (auto& line : hostLines(folder))
        if (line.rfind("reward video ", 0) != 0) out.push_back(line);
    return out;
}

std::optional<eng::Image> Playthrough::screenshot(const std::string& file) const {
    auto image = eng::Image::loadPng(output(file));
    EXPECT_TRUE(image) << output(file) << " is not a readable PNG";
    // A wrong size fails the test, but the image is still returned.
    if (image) {
        EXPECT_EQ(image->width(), 768) << output(file);
        EXPECT_EQ(image->height(), 1024) << output(file);
    }
    return image;
}

}  // namespace velk::playthrough
