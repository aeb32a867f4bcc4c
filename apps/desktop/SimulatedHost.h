// The desktop's stand-in for the phone app around the game. Every call the game makes is written
// as one line ("host: showAdmobJNI"). Reward videos really arrive and close: one is ready a few
// seconds after start, showing it "plays" for two seconds and then reports it closed, and the
// next one is ready a few seconds later. Picture calls hand out fresh file names in a pictures
// folder and say which file they were given. Time is the game's frame time, fed in by advance()
// between frames, so the two callbacks reach the game on its own thread and stepped runs are
// exact.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "host/Host.h"

namespace velkcat {

class SimulatedHost : public eng::Host {
public:
    static constexpr double kFirstVideoAfter = 3.0;
    static constexpr double kVideoLength = 2.0;
    static constexpr double kNextVideoAfter = 3.0;

    struct Callbacks {
        std::function<void()> videoReady;              // the game's onRewardVideoSuccess
        std::function<void()> videoClosed;             // the game's onRewardVideoClose
        std::function<void(const std::string&)> line;  // where log lines go
    };

    SimulatedHost(std::filesystem::path picturesDir, Callbacks callbacks);

    void call(const std::string& method) override;
    std::string callString(const std::string& method) override;

    // Moves the host's clock on by one frame's time and delivers what falls due.
    void advance(double dt);

    bool isVideoReady() const { return ready_; }
    bool isVideoPlaying() const { return closeAt_.has_value(); }
    const std::filesystem::path& lastPicture() const { return lastPicture_; }

private:
    void say(const std::string& text);
    void showRewardVideo();
    std::string givePicturePath();
    void handOver(const std::string& method);

    std::filesystem::path picturesDir_;
    Callbacks callbacks_;
    double now_ = 0;
    bool ready_ = false;
    std::optional<double> readyAt_;
    std::optional<double> closeAt_;
    std::filesystem::path lastPicture_;
    int pictureNumber_ = 0;
};

}  // namespace velkcat
