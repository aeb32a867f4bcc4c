#include "render/FramePacer.h"

#include <thread>

namespace eng {
namespace {

// Frames shown this much faster than 60 a second, this many in a row, mean the refresh does
// not hold them back.
constexpr auto kFastFrame = std::chrono::milliseconds(12);
constexpr int kFastFramesToPace = 10;

}  // namespace

FramePacer::FramePacer()
    : FramePacer([] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }) {
}

FramePacer::FramePacer(Now now, SleepUntil sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::frameKept() {
    const Clock::time_point t = now_();
    released_ = seenOne_ ? released_ + kInterval : t;
    seenOne_ = true;
    if (released_ <= t) {
        released_ = t;
    } else {
        sleepUntil_(released_);
    }
    previous_ = released_;
}

void FramePacer::frameShown(bool vsyncClaimed) {
    const Clock::time_point t = now_();
    if (!pacing_) {
        fastFrames_ = seenOne_ && t - previous_ < kFastFrame ? fastFrames_ + 1 : 0;
        seenOne_ = true;
        previous_ = t;
        pacing_ = !vsyncClaimed || fastFrames_ >= kFastFramesToPace;
        released_ = t;
        return;
    }
    released_ += kInterval;
    if (released_ <= t) {
        // Late: no burst of quick frames to catch up, the next one is a whole interval away.
        released_ = t;
        return;
    }
    sleepUntil_(released_);
}

}  // namespace eng
