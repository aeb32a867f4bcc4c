// Frame pacing on a stepped clock: held to 60 a second where presenting does not wait, left
// alone where the refresh already holds frames back, and no catching up after a late frame.
#include <gtest/gtest.h>

#include <vector>

#include "render/FramePacer.h"

using namespace std::chrono;
using eng::FramePacer;

namespace {

struct SteppedClock {
    FramePacer::Clock::time_point now{};
    std::vector<double> waitsMs;

    FramePacer pacer() {
        return FramePacer([this] { return now; },
                          [this](FramePacer::Clock::time_point until) {
                              waitsMs.push_back(duration<double, std::milli>(until - now).count());
                              now = until;
                          });
    }
    // A frame of `workMs` (input, logic, drawing), then shown.
    void frame(FramePacer& p, double workMs, bool vsyncClaimed) {
        now += duration_cast<FramePacer::Clock::duration>(duration<double, std::milli>(workMs));
        p.frameShown(vsyncClaimed);
    }
};

TEST(FramePacer, HoldsFramesToSixtyASecondWhenPresentingDoesNotWait) {
    struct Case {
        const char* what;
        bool vsyncClaimed;
        double workMs;
        int framesBeforePacing;  // -1: never paces
    };
    const Case cases[] = {
        {"no vsync", false, 2, 0},
        {"vsync claimed, frames still come at once", true, 2, 10},
        {"vsync that works", true, 16.7, -1},
    };
    for (const Case& c : cases) {
        SteppedClock clock;
        auto pacer = clock.pacer();
        for (int i = 0; i < 60; ++i) clock.frame(pacer, c.workMs, c.vsyncClaimed);
        EXPECT_EQ(pacer.isPacing(), c.framesBeforePacing >= 0) << c.what;
        if (c.framesBeforePacing < 0) {
            EXPECT_TRUE(clock.waitsMs.empty()) << c.what;
            continue;
        }
        // Every frame after pacing began is let go 1/60 s after the one before.
        EXPECT_EQ(clock.waitsMs.size(), static_cast<size_t>(60 - c.framesBeforePacing - 1)) << c.what;
        for (double w : clock.waitsMs) EXPECT_NEAR(w, 16.667 - c.workMs, 0.01) << c.what;
    }
}

TEST(FramePacer, ALateFrameIsNotCaughtUpWithABurst) {
    SteppedClock clock;
    auto pacer = clock.pacer();
    for (int i = 0; i < 5; ++i) clock.frame(pacer, 2, false);
    clock.waitsMs.clear();
    clock.frame(pacer, 50, false);  // a stall of three frames
    EXPECT_TRUE(clock.waitsMs.empty());
    clock.frame(pacer, 2, false);
    ASSERT_EQ(clock.waitsMs.size(), 1u);
    EXPECT_NEAR(clock.waitsMs[0], 14.667, 0.01) << "a whole interval after the late frame";
}

// A frame that shows nothing new has no refresh to wait for, even where vsync works: it is
// let go 1/60 s after the frame before, so a still screen does not spin.
TEST(FramePacer, AFrameThatShowsNothingNewIsWaitedOut) {
    for (bool vsync : {true, false}) {
        SteppedClock clock;
        auto pacer = clock.pacer();
        clock.frame(pacer, 16.7, vsync);
        clock.waitsMs.clear();
        for (int i = 0; i < 5; ++i) {
            clock.now += microseconds(300);
            pacer.frameKept();
        }
        ASSERT_EQ(clock.waitsMs.size(), 5u) << "vsync " << vsync;
        for (double w : clock.waitsMs) EXPECT_NEAR(w, 16.367, 0.01) << "vsync " << vsync;
    }
}

}  // namespace
