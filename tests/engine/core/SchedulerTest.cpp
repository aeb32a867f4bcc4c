// Keyed timers: intervals, repeat counts, delays, rescheduling and unscheduling from callbacks.
#include <vector>

#include "EngineFixture.h"

using namespace eng;

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, IntervalCallbackGetsTimeSincePreviousCall) {
    auto n = addNode();
    std::vector<float> got;
    n->schedule("t", 0.1f, [&](float dt) { got.push_back(dt); });
    frames(18);
    ASSERT_EQ(got.size(), 3u);
    for (float dt : got) EXPECT_NEAR(dt, 0.1f, 1e-4f);
}

TEST_F(SchedulerTest, RepeatCountDelayAndOnce) {
    auto n = addNode();
    std::vector<int> at;
    int frame = 0;
    // Three is the total number of calls, and the delay replaces the first interval: 0.5 s gives
    // frame 30, then 36 and 42.
    n->schedule(
        "three", 0.1f, [&](float) { at.push_back(frame); }, 3, 0.5f);
    int once = 0;
    n->scheduleOnce("once", 0.2f, [&](float) { ++once; });
    for (frame = 1; frame <= 120; ++frame) frames(1);
    EXPECT_EQ(at, (std::vector<int>{30, 36, 42}));
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(n->isScheduled("three"));
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainChangesOnlyTheInterval) {
    auto n = addNode();
    int a = 0, b = 0;
    n->schedule("k", 0.1f, [&](float) { ++a; });
    frames(3);
    // The key is already in use, so the new call-back is dropped and the old one takes the shorter
    // interval.
    n->schedule("k", 0.05f, [&](float) { ++b; });
    frames(27);  // 0.05 s of the old timer had passed: calls at frames 3+0, ... every 3 frames
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(SchedulerTest, UpdateEveryFrameAndUnscheduleFromInside) {
    auto n = addNode();
    int updates = 0;
    n->scheduleUpdate([&](float) {
        // The timer removes itself while it is being called, and the six frames left must not
        // reach it.
        if (++updates == 4) n->unscheduleUpdate();
    });
    frames(10);
    EXPECT_EQ(updates, 4);
}

TEST_F(SchedulerTest, ScheduleFromInsideCallbackStartsNextFrame) {
    auto n = addNode();
    int inner = 0;
    // A zero delay fires on the first frame, and the update it adds then runs on the two frames
    // that follow.
    n->scheduleOnce("outer", 0, [&](float) { n->scheduleUpdate([&](float) { ++inner; }); });
    frames(1);
    EXPECT_EQ(inner, 0);
    frames(2);
    EXPECT_EQ(inner, 2);
}

TEST_F(SchedulerTest, BackgroundRunsNoFrames) {
    auto n = addNode();
    int ticks = 0;
    n->scheduleUpdate([&](float) { ++ticks; });
    auto& d = Director::instance();
    d.enterBackground();
    // These steps are dropped, not saved up: only the two after the return to the foreground
    // count, so the result is 2 and not 12.
    frames(10);
    d.enterForeground();
    frames(2);
    EXPECT_EQ(ticks, 2);
}
