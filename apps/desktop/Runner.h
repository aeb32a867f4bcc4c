// velkcat's run from start to end: it checks what the command line asks for, prepares the
// engine the way the phone app would (game size, drawing, asset root, settings folder, sound,
// the simulated host), starts the game or the demo, and drives frames until the run ends.
// Windowed runs step the real clock and take the window's input; headless runs step exactly
// 1/60 s a frame as fast as they can and end with their script or after --frames. A script
// plays in either mode. A recorded windowed run (--record) steps whole frames of 1/60 s paced
// by the real clock, so that its script replays it headless frame for frame. Exit status: 0 a
// normal end, 1 a failed script or a start that could not be made, 2 a bad option, 128 + the
// signal when SIGTERM or SIGINT ended the run at the next frame.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "FrameLog.h"
#include "Options.h"
#include "PhoneSurface.h"
#include "ScriptPlayer.h"
#include "SessionRecorder.h"
#include "SimulatedHost.h"
#include "display/Display.h"

namespace velkcat {

class Runner {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kUsage = 2;
    // A run ended by SIGTERM or SIGINT answers 128 + the signal's number, as a shell would.
    static constexpr int kSignalBase = 128;

    // The whole program: parse, run, answer the exit status. `builtAssets` is the pack the
    // build wrote, the asset root when neither --assets nor $VELK_ASSETS names one.
    static int main(int argc, char** argv, const std::filesystem::path& builtAssets);

    Runner(Options options, std::filesystem::path builtAssets);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    int run();

private:
    // Each answers an exit status, or nullopt to go on.
    std::optional<int> checkOptions();
    std::optional<int> start();
    int loopHeadless();
    int loopWindowed();
    // The exit status once SIGTERM or SIGINT has come, else nullopt.
    std::optional<int> stopped() const;
    // What a finished or failed script means for the run (nullopt: it goes on).
    std::optional<int> scriptOutcome(ScriptPlayer::Status status);
    void afterFrame();
    void logFrame(long frame);
    // Ends the run; what failed to be written to an output file (the record, the host log) is
    // said and kept in outputError_.
    void finish();
    void hostLine(const std::string& line);
    void outputFailed(const std::string& option, const std::string& error);
    std::string screenshot(const std::filesystem::path& path);
    std::string loseContext();
    std::string resize(eng::Size size);
    float windowScale() const;

    Options options_;
    std::filesystem::path builtAssets_;
    std::optional<Script> script_;
    std::unique_ptr<ScriptPlayer> player_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::unique_ptr<FrameLog> frameLog_;
    std::unique_ptr<eng::Display> display_;
    // A run --as-phone draws into this instead of a display.
    std::unique_ptr<PhoneSurface> phone_;
    std::shared_ptr<SimulatedHost> host_;
    std::ofstream hostLog_;
    // The first output file that could not be written: the run then ends with kFailed.
    std::string outputError_;
    double gameTime_ = 0;
    bool started_ = false;
    bool gameRunning_ = false;
};

}  // namespace velkcat
