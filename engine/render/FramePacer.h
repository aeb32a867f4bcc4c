// Keeps a window's frames at 60 a second where the screen's refresh does not: without vsync
// (or with a swap interval the driver accepts but does not keep, as on a virtual display)
// presenting returns at once and a frame loop would spin a core at hundreds of frames a
// second. After each shown frame the pacer waits out what is left of the frame's 1/60 s, once
// it has seen that frames come faster than the refresh would allow. A frame that ran late
// starts the count afresh instead of being caught up with a burst. The clock and the wait
// are parameters, so tests step them. A frame that shows nothing new is always waited out.
#pragma once

#include <chrono>
#include <functional>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    FramePacer();
    FramePacer(Now now, SleepUntil sleepUntil);

    // Called right after a frame was shown. `vsyncClaimed`: the driver said it waits for the
    // refresh; the pacer still checks that it does.
    void frameShown(bool vsyncClaimed);
    // Called for a frame that showed nothing new: with nothing shown there is no refresh to wait
    // for, so the frame's 1/60 s is waited out here.
    void frameKept();
    bool isPacing() const { return pacing_; }

    static constexpr Clock::duration kInterval = std::chrono::microseconds(16667);

private:
    Now now_;
    SleepUntil sleepUntil_;
    Clock::time_point previous_{};  // when the last frame was shown, while not pacing
    Clock::time_point released_{};  // when the last paced frame was let go
    bool seenOne_ = false, pacing_ = false;
    int fastFrames_ = 0;
};

}  // namespace eng
