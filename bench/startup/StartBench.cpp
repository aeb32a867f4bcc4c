// Start-up to the first frame really drawn, headless: velkcat run for one frame with its picture
// written out (the game booted, its first scene built, drawn, read back and saved as a PNG file)
// against the bare SDL program that draws one full-window picture, reads it back and saves it the
// same way. The bare program's picture is the game's own first frame, written by a run before the
// measured ones, so both decode, draw and encode the same pixels. Each is started as a fresh process, in
// interleaved pairs, and they are compared by their medians. Prints both and the ratio.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double runMs(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Quiet: the game's log is not what is measured.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "velk_start_bench: %s failed\n", args[0].c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    char folder[] = "/tmp/velk-start-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string dir = folder;
    const std::vector<std::string> game = {VELK_VELKCAT, "--headless", "--frames",     "1",
                                           "--data-dir", dir,          "--screenshot", dir + "/game.png"};
    const std::vector<std::string> bare = {VELK_BARE_START, dir + "/game.png", dir + "/bare.png"};
    runMs(game);  // writes the picture the bare program draws
    std::vector<double> gameMs, bareMs;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2) {
            gameMs.push_back(runMs(game));
            bareMs.push_back(runMs(bare));
        } else {
            bareMs.push_back(runMs(bare));
            gameMs.push_back(runMs(game));
        }
    }
    const double g = median(gameMs), b = median(bareMs);
    std::printf(
        "headless start-up to the first frame drawn, read back and saved, %d interleaved pairs: velkcat "
        "%.0f ms, bare SDL offscreen GLES2 program drawing one full-window picture %.0f ms: %.2f x\n",
        pairs, g, b, g / b);
    std::string remove = std::string("rm -rf ") + folder;
    return std::system(remove.c_str()) == 0 ? 0 : 1;
}
