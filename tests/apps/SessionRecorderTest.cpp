// The session recorder's arithmetic: waits counted in the frames each event lands on, less the
// frame every input command of a script lets run; one finger followed; lifecycle events once.
#include "SessionRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"

namespace velkcat {
namespace {

using Kind = InputEvent::Kind;

// An event paired with the frame number it is reported at. The cases count from 100, the default
// startFrame, so frame 130 is 30 frames into the recording.
struct Heard {
    uint64_t frame;
    InputEvent event;
};

// The commands of the recorded script, comments left out.
std::string record(const std::vector<Heard>& heard, uint64_t endFrame, uint64_t startFrame = 100) {
    TempFolder folder;
    auto path = folder / "session.txt";
    std::string error;
    auto recorder = SessionRecorder::open(path, 768, 1024, error);
    EXPECT_TRUE(recorder) << error;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed open is reported
    // above and left here with an empty script.
    if (!recorder) return {};
    recorder->begin(startFrame);
    for (auto& h : heard) recorder->heard(h.event, h.frame);
    recorder->finish(endFrame);
    // The recorder is still alive while its file is read, so finish itself must have brought the
    // text to the file.
    std::ifstream in(path);
    std::string line, commands;
    while (std::getline(in, line))
        if (!line.starts_with("#")) commands += line + "\n";
    return commands;
}

TEST(SessionRecorder, WaitsCountTheFramesBetweenEvents) {
    struct Case {
        const char* what;
        std::vector<Heard> heard;
        uint64_t end;
        std::string script;
    };
    const Case cases[] = {
        {"a tap at the start, then a second",
         {{100, {Kind::TouchBegan, 0, {10, 20}}}, {101, {Kind::TouchEnded, 0, {10, 20.5f}}}},
         160,
         "down 10.00 20.00\nup 10.00 20.50\nwait 0.966667\n"},
        {"a touch held 30 frames",
         {{130, {Kind::TouchBegan, 0, {1, 2}}}, {160, {Kind::TouchEnded, 0, {1, 2}}}},
         160,
         "wait 0.500000\ndown 1.00 2.00\nwait 0.483333\nup 1.00 2.00\n"},
        {"down and up queued for one frame land on two",
         {{110, {Kind::TouchBegan, 0, {5, 5}}}, {110, {Kind::TouchEnded, 0, {5, 5}}}},
         111,
         "wait 0.166667\ndown 5.00 5.00\nup 5.00 5.00\n"},
        {"a second finger is left out",
         {{100, {Kind::TouchBegan, 1, {5, 5}}},
          {101, {Kind::TouchBegan, 2, {9, 9}}},
          {102, {Kind::TouchMoved, 2, {9, 8}}},
          {102, {Kind::TouchMoved, 1, {6, 5}}},
          {103, {Kind::TouchEnded, 2, {9, 8}}},
          {104, {Kind::TouchEnded, 1, {6, 5}}}},
         105,
         "down 5.00 5.00\nwait 0.016667\nmove 6.00 5.00\nwait 0.016667\nup 6.00 5.00\n"},
        {"a cancelled touch ends the recorded finger",
         {{100, {Kind::TouchBegan, 0, {5, 5}}},
          {101, {Kind::TouchCancelled, 0, {7, 5}}},
          {102, {Kind::TouchBegan, 3, {1, 1}}},
          {103, {Kind::TouchEnded, 3, {1, 1}}}},
         104,
         "down 5.00 5.00\ncancel 7.00 5.00\ndown 1.00 1.00\nup 1.00 1.00\n"},
        {"the back key is one command; the background runs no frame",
         {{120, {Kind::BackPressed}},
          {125, {Kind::BackReleased}},
          {130, {Kind::Background}},
          {130, {Kind::Background}},
          {130, {Kind::Foreground}}},
         130,
         "wait 0.333333\nback\nwait 0.150000\nbackground\nforeground\n"},
    };
    for (auto& c : cases) EXPECT_EQ(record(c.heard, c.end), c.script) << c.what;
}

TEST(SessionRecorder, AFileThatCannotBeWrittenIsRefused) {
    TempFolder folder;
    auto file = folder.write("a-file", "a file where a folder should be");
    std::string error;
    // The parent of session.txt is a regular file, so the path cannot be created whatever the
    // user's permissions are.
    EXPECT_FALSE(SessionRecorder::open(file / "session.txt", 768, 1024, error));
    EXPECT_NE(error.find((folder / "a-file").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace velkcat
