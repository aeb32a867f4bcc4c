// Plays a parsed script against the running director. The runner calls update() once before
// every frame with its clock; update() carries out commands until one needs frames to pass (a
// wait, the frame a tap holds its finger down, each step of a drag), queueing its touches and
// keys so that the next frame delivers them. Every command that sends input lets one frame run
// before the next command starts, so a dump or screenshot after a tap sees what the tap did.
// The clock is a parameter: headless runs pass exact 1/60 s steps, windowed runs the real time.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "Script.h"
#include "core/Math.h"

namespace velkcat {

// What the player needs from the runner besides the director.
struct ScriptEnv {
    // Draws the current frame and writes it as a PNG; returns what went wrong, or "".
    std::function<std::string(const std::filesystem::path&)> screenshot;
    std::function<nlohmann::json()> state;
    // The GL context is lost and a new one made; returns what went wrong, or "".
    std::function<std::string()> loseContext;
    // The system is short of memory.
    std::function<void()> lowMemory;
    // The game's surface (a phone turned round) or window changes to this size; returns what
    // went wrong, or "".
    std::function<std::string(eng::Size)> resize;
};

class ScriptPlayer {
public:
    enum class Status { Running, Finished, Quit, Failed };
    // Scripted touches use this id, the same the mouse has, unless a command names its finger.
    static constexpr int kTouchId = 0;

    ScriptPlayer(Script script, ScriptEnv env);

    // Carries out what is due at `now` (seconds on the runner's clock). Running means a frame
    // should be stepped and update() called again.
    Status update(double now);
    Status status() const { return status_; }
    // The line of the command being played (1-based); 0 once the script is over.
    int currentLine() const { return next_ < script_.commands().size() ? script_.commands()[next_].line : 0; }
    // "name:line: what went wrong" once the status is Failed.
    const std::string& error() const { return error_; }

private:
    enum class Step { Again, Yield, Next, Fail, Quit };
    Step play(const ScriptCommand& cmd, double now);
    Step tap();
    Step drag(double now, float seconds);
    Step resolve(const ScriptCommand& cmd, const std::string& path, eng::Vec2& at);
    Step fail(const ScriptCommand& cmd, const std::string& what);

    Script script_;
    ScriptEnv env_;
    size_t next_ = 0;
    // Progress of the command being played.
    int phase_ = 0;
    double started_ = 0;
    eng::Vec2 from_, to_;
    Status status_ = Status::Running;
    std::string error_;
};

}  // namespace velkcat
