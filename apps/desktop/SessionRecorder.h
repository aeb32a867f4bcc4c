// velkcat --record: writes what a session's player did as a script that replays the same run.
// It hears every touch, back key and trip to the background on its way to the game, notes the
// frame it lands on, and writes the commands with the waits between them counted in frames
// (a wait of N/60 s is N headless frames), remembering that each input command of a script
// lets one frame run. Only one finger at a time can be written (scripts have one): the touch
// that goes down while none is held is followed until it is lifted, other fingers are left out.
// Lines are written as they happen, so a session that crashes still leaves its script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameInput.h"

namespace velkcat {

class SessionRecorder {
public:
    // Starts the script at `path` for a game of `width` x `height`. Null, with `error` set, when
    // the file cannot be written (its first lines must reach the file: a full disk is found here).
    static std::unique_ptr<SessionRecorder> open(const std::filesystem::path& path, int width, int height,
                                                 std::string& error);
    // The session begins: `frame` is the director's frame index now.
    void begin(uint64_t frame) { start_ = frame; }

    // `frame` is the director's frame index when the event is queued: it lands on the next frame.
    void heard(const InputEvent& event, uint64_t frame);
    // Writes the wait up to `frame`, where the session ended, and closes the script. Returns
    // what went wrong (naming the file) when any line of the script failed to reach it, or "".
    std::string finish(uint64_t frame);

private:
    SessionRecorder(std::ofstream out, std::filesystem::path path)
        : out_(std::move(out)), path_(std::move(path)) {}
    void waitUntil(uint64_t frame);
    void command(const std::string& text, bool runsFrame);

    std::ofstream out_;
    std::filesystem::path path_;
    uint64_t start_ = 0;
    // Frames into the replay where its next command begins.
    uint64_t cursor_ = 0;
    int touchId_ = -1;  // the touch being followed, -1 when none
    bool background_ = false;
    bool finished_ = false;
};

}  // namespace velkcat
