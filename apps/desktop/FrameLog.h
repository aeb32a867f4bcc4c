// The frame log (--frame-log FILE): one line per frame, so that a long frame can be found and
// told apart from the rest. Each line gives the frame's number, the wall time since the last
// frame ended, the time the loop's thread spent in this frame (input, the script, the step and
// the drawing it submitted, a wait for the display where the driver blocks), the draw calls,
// the area the frame's triangles covered as a multiple of the window's, the bytes of pictures
// sent to the GPU, and what the frame did: the script line it started, a scene switch.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace eng {
class WindowRenderer;
}

namespace velkcat {

class FrameLog {
public:
    // Opens FILE and writes its header line; null, with `error` said, when it cannot.
    static std::unique_ptr<FrameLog> open(const std::filesystem::path& file, double windowArea,
                                          std::string& error);

    // The loop starts a frame: input, the script and the step come after this.
    void beginFrame();
    // The frame is done; `renderer` may be null (nothing draws). `scriptLine` is the line of the
    // command being played (0: none), `scene` the scene's name.
    void endFrame(long frame, const eng::WindowRenderer* renderer, int scriptLine, std::string_view scene);
    // Flushes and closes; what went wrong writing (naming the file), or "".
    std::string finish();

private:
    using Clock = std::chrono::steady_clock;
    FrameLog(std::filesystem::path file, double windowArea)
        : file_(std::move(file)), windowArea_(windowArea) {}

    std::filesystem::path file_;
    std::ofstream out_;
    double windowArea_;
    Clock::time_point frameStart_, lastEnd_;
    bool any_ = false;
    uint64_t uploaded_ = 0;
    int lastLine_ = 0;
    std::string lastScene_;
};

}  // namespace velkcat
