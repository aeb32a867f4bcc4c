// The real game booted for a benchmark, as a phone or velkcat boots it: at the benchmarks' window
// size, its settings in a fresh temporary folder, its pack from $VELK_ASSETS or else the one the
// build made (VELK_BENCH_ASSETS). The game stops and the folder goes when the object does.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchDisplay.h"
#include "app/GameEntry.h"
#include "platform/GameLaunch.h"

namespace bench {

class BenchGame {
public:
    // name tells the temporary folders of different benchmarks apart.
    explicit BenchGame(const std::string& name) {
        std::string pattern = "/tmp/velk-" + name + "-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        folder_ = pattern;
        velk::LaunchOptions launch;
        launch.window = {kWidth, kHeight};
        launch.dataDir = folder_;
        const char* assets = std::getenv("VELK_ASSETS");
        launch.assetsDir = assets ? assets : VELK_BENCH_ASSETS;
        started_ = velk::launchGame(launch);
    }
    ~BenchGame() {
        if (started_) velk::stopGame();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool started() const { return started_; }

private:
    std::string folder_;
    bool started_ = false;
};

}  // namespace bench
