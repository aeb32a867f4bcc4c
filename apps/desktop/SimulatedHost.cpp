#include "SimulatedHost.h"

#include <cstdio>
#include <set>
#include <system_error>

namespace velkcat {
namespace {

// Calls a phone host answers; anything else is most likely a misspelt name in the game.
const std::set<std::string, std::less<>> kKnownMethods = {
    "showAdmobJNI",
    "hideAdmobJNI",
    "showChartBoostJNI",
    "showAdmobInterstitialAdJNI",
    "showRewardVideoJNI",
    "showCommon",
    "showExit",
    "onCommon",
    "onMore",
    "savePrintScreen",
    "sendEmailPrintScreen",
    "getSDPictures",
};

// The host's answer to whether it puts its own grown-ups' gate before its pages: this one does
// not, so the game shows its own.
constexpr const char* kParentalGateQuery = "hasParentalGate";
constexpr const char* kParentalGateAnswer = "false";

// A clock slack so that 180 steps of 1/60 s make three seconds.
constexpr double kSlack = 1e-6;

}  // namespace

SimulatedHost::SimulatedHost(std::filesystem::path picturesDir, Callbacks callbacks)
    : picturesDir_(std::move(picturesDir)), callbacks_(std::move(callbacks)), readyAt_(kFirstVideoAfter) {}

void SimulatedHost::say(const std::string& text) {
    if (callbacks_.line) callbacks_.line("host: " + text);
}

void SimulatedHost::call(const std::string& method) {
    if (method == "savePrintScreen" || method == "sendEmailPrintScreen") return handOver(method);
    say(kKnownMethods.contains(method) ? method : method + " (no such host method)");
    if (method == "showRewardVideoJNI") showRewardVideo();
}

std::string SimulatedHost::callString(const std::string& method) {
    if (method == kParentalGateQuery) {
        say(method + " -> " + kParentalGateAnswer);
        return kParentalGateAnswer;
    }
    if (method != "getSDPictures") {
        say(method + " (no such host method)");
        return {};
    }
    auto path = givePicturePath();
    say("getSDPictures -> " + path);
    return path;
}

void SimulatedHost::advance(double dt) {
    now_ += dt;
    // Either callback may call back into the host (show the next video), so state is settled first.
    if (readyAt_ && now_ + kSlack >= *readyAt_) {
        readyAt_.reset();
        ready_ = true;
        say("reward video ready");
        if (callbacks_.videoReady) callbacks_.videoReady();
    }
    if (closeAt_ && now_ + kSlack >= *closeAt_) {
        closeAt_.reset();
        readyAt_ = now_ + kNextVideoAfter;
        say("reward video closed");
        if (callbacks_.videoClosed) callbacks_.videoClosed();
    }
}

void SimulatedHost::showRewardVideo() {
    if (closeAt_) return say("a reward video is already playing");
    if (!ready_) return say("no reward video is ready");
    ready_ = false;
    closeAt_ = now_ + kVideoLength;
    say("reward video playing");
}

// A name no earlier picture (of this run or an earlier one) has, in a folder that exists, so
// the game's write to it can succeed.
std::string SimulatedHost::givePicturePath() {
    std::error_code ec;
    std::filesystem::create_directories(picturesDir_, ec);
    if (ec) say("cannot create the pictures folder '" + picturesDir_.string() + "': " + ec.message());
    std::filesystem::path path;
    do {
        char name[32];
        std::snprintf(name, sizeof name, "velkcat-%04d.png", ++pictureNumber_);
        path = picturesDir_ / name;
    } while (std::filesystem::exists(path, ec));
    lastPicture_ = path;
    return path.string();
}

void SimulatedHost::handOver(const std::string& method) {
    if (lastPicture_.empty()) return say(method + " (no picture path was given out)");
    std::error_code ec;
    bool written = std::filesystem::is_regular_file(lastPicture_, ec);
    say(method + " " + lastPicture_.string() + (written ? "" : " (the file is not there)"));
}

}  // namespace velkcat
