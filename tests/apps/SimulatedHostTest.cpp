/*
 * Drives SimulatedHost through its named calls and a clock advanced in steps of 1/60 s, then
 * compares what came back through its callbacks. The fixture stamps ready and closed events with
 * the current frame number and collects the log lines, so both timing and wording can be checked
 * exactly. The picture tests also place files in a temporary folder, since the host's answers
 * depend on what is there.
 */
#include "SimulatedHost.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"

namespace velkcat {
namespace {

class SimulatedHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name has a space and a non-ASCII character, so the picture paths are tested
        // with both.
        host = std::make_unique<SimulatedHost>(
            folder / "bilder ✓",
            SimulatedHost::Callbacks{[this] { events.push_back("ready@" + std::to_string(frame)); },
                                     [this] { events.push_back("closed@" + std::to_string(frame)); },
                                     [this](const std::string& l) { lines.push_back(l); }});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before advance, so a callback fired during the nth step is stamped n.
            ++frame;
            host->advance(1.0 / 60);
        }
    }
    bool said(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    TempFolder scratch;
    // Refers into scratch, so it must stay declared after it.
    const std::filesystem::path& folder = scratch.path();
    std::unique_ptr<SimulatedHost> host;
    std::vector<std::string> events, lines;
    int frame = 0;
};

TEST_F(SimulatedHostTest, RewardVideosArrivePlayAndClose) {
    host->call("showRewardVideoJNI");  // nothing is ready yet
    EXPECT_TRUE(said("host: no reward video is ready"));
    frames(180);
    // 1.0 / 60 has no exact binary form, so the summed time may be a rounding error away from 3;
    // the event must still land on frame 180.
    EXPECT_EQ(events, (std::vector<std::string>{"ready@180"}));  // 3 s exactly, not a frame early

    host->call("showRewardVideoJNI");
    EXPECT_FALSE(host->isVideoReady());
    EXPECT_TRUE(host->isVideoPlaying());
    host->call("showRewardVideoJNI");
    EXPECT_TRUE(said("host: a reward video is already playing"));
    // The video shown at frame 180 closes after 120 frames, at 300, so the refused second call did
    // not restart it. The next one takes another 180 frames from the close, hence 480.
    frames(120);
    frames(180);
    EXPECT_EQ(events, (std::vector<std::string>{"ready@180", "closed@300", "ready@480"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"host: showRewardVideoJNI", "host: no reward video is ready",
                                               "host: reward video ready", "host: showRewardVideoJNI",
                                               "host: reward video playing", "host: showRewardVideoJNI",
                                               "host: a reward video is already playing",
                                               "host: reward video closed", "host: reward video ready"}));
}

// The callback calls back into the host during advance. The host must therefore count the video as
// ready before it reports so, and must not overwrite the playing state afterwards.
TEST_F(SimulatedHostTest, TheGameMayShowAVideoFromInsideTheReadyCallback) {
    SimulatedHost* h = nullptr;
    host = std::make_unique<SimulatedHost>(
        folder, SimulatedHost::Callbacks{[&h] { h->call("showRewardVideoJNI"); }, {}, {}});
    // The callback reads h by reference, so it must be set before the first frames run.
    h = host.get();
    frames(180);
    EXPECT_TRUE(h->isVideoPlaying());
}

TEST_F(SimulatedHostTest, PicturesGetFreshNamesAndTheHandOverNamesThem) {
    host->call("savePrintScreen");
    EXPECT_TRUE(said("host: savePrintScreen (no picture path was given out)"));

    std::filesystem::create_directories(folder / "bilder ✓");
    // Occupies number 0001, so the next path given out has to be 0002. The temporary stream closes
    // at the end of the statement.
    std::ofstream(folder / "bilder ✓" / "velkcat-0001.png") << "from an earlier run";
    auto first = host->callString("getSDPictures");
    EXPECT_EQ(std::filesystem::path(first), folder / "bilder ✓" / "velkcat-0002.png");
    EXPECT_TRUE(said("host: getSDPictures -> " + first));
    // The path was given out but nothing has been written to it yet, which the log line must say.
    host->call("sendEmailPrintScreen");
    EXPECT_TRUE(said("host: sendEmailPrintScreen " + first + " (the file is not there)"));

    std::ofstream(first) << "png";
    host->call("savePrintScreen");
    EXPECT_TRUE(said("host: savePrintScreen " + first));
    EXPECT_NE(host->callString("getSDPictures"), first);
}

TEST_F(SimulatedHostTest, EveryCallIsOneLineAndUnknownNamesAreFlagged) {
    host->call("showAdmobJNI");
    // The misspelt name is deliberate: it must still be logged, with the note that no such method
    // exists.
    host->call("showAdmobJINI");
    EXPECT_EQ(host->callString("getSomething"), "");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"host: showAdmobJNI", "host: showAdmobJINI (no such host method)",
                                        "host: getSomething (no such host method)"}));
}

}  // namespace
}  // namespace velkcat
