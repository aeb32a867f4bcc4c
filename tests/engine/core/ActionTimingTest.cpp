// Exact timing of actions: when call-backs fire, how sequences hand on left-over time, and that
// finished actions land on their targets.
#include <vector>

#include "EngineFixture.h"
#include "actions/Actions.h"

using namespace eng;

// Each test runs an action on a fresh node, steps a known number of 1/60 s frames and checks the
// frame or position where it should have ended. Tests that record a firing frame share a counter
// with the call-back by reference, and the loop sets it before each step. Time left over when one
// step ends belongs to the next, so long sequences do not drift. Many end values are compared
// exactly, because a finished action must sit on its target.
class ActionTiming : public EngineTest {};

TEST_F(ActionTiming, DelayThenCallFiresOnFirstFrameAtOrAfterDelay) {
    struct Case {
        float delay;
        int frame;
    };
    for (Case c :
         {Case{0.2f, 12}, Case{0.1f, 6}, Case{0.25f, 15}, Case{0.01f, 1}, Case{1.0f, 60}, Case{0.0f, 1}}) {
        // Gives every case a new scene and a reset director, so no node or action of the previous
        // case is still running.
        SetUp();
        auto n = addNode();
        int firedAt = -1, frame = 0;
        n->runAction(act::sequence(act::delay(c.delay), act::call([&] { firedAt = frame; })));
        // Ends at the first firing, or after 70 frames if it never comes. The expected frame is
        // the delay times 60, rounded up, and at least 1: 0.25 s gives 15 and 0.01 s gives 1. A
        // zero delay also waits for the first step and does not fire inside runAction.
        for (frame = 1; frame <= 70 && firedAt < 0; ++frame) frames(1);
        EXPECT_EQ(firedAt, c.frame) << "delay " << c.delay;
    }
}

TEST_F(ActionTiming, SequenceCarriesLeftOverTimeIntoNextStep) {
    auto n = addNode();
    n->runAction(act::sequence(act::moveBy(0.1f, {100, 0}), act::moveBy(0.1f, {0, 100})));
    frames(7);  // 0.1167 s: first move done, second has 1/60 s
    // 7/60 s less 0.1 s leaves 0.0167 s, a sixth of the second move, so y is about 16.67.
    EXPECT_VEC2_NEAR(n->getPosition(), Vec2(100, 100 * (7.0f / 60 - 0.1f) / 0.1f), 0.01f);
    frames(5);
    EXPECT_EQ(n->getPosition(), Vec2(100, 100));
}

TEST_F(ActionTiming, LoadingLikeSequenceKeepsItsSchedule) {
    // wait 0.2, a, wait 0.3, b, wait 0.5, c, wait 0.1, d: a at 0.2 s, b at 0.5 s, c at 1.0 s, d at 1.1 s.
    auto n = addNode();
    std::vector<std::pair<char, int>> log;
    int frame = 0;
    // The letter is captured by value because the parameter is gone when the action runs, while
    // the log and frame counter are captured by reference to be read at that moment.
    auto mark = [&](char c) { return act::call([&, c] { log.push_back({c, frame}); }); };
    n->runAction(act::sequence({act::delay(0.2f), mark('a'), act::delay(0.3f), mark('b'), act::delay(0.5f),
                                mark('c'), act::delay(0.1f), mark('d')}));
    for (frame = 1; frame <= 80; ++frame) frames(1);
    std::vector<std::pair<char, int>> want{{'a', 12}, {'b', 30}, {'c', 60}, {'d', 66}};
    EXPECT_EQ(log, want);
}

TEST_F(ActionTiming, ActionsRunFromInsideAFrameStartOnTheNextFrame) {
    auto n = addNode();
    int calls = 0;
    n->scheduleOnce("later", 0.05f, [&](float) {
        // The move lasts exactly one frame, so advancing it in the frame that started it would
        // already put the node at 60.
        n->runAction(act::moveBy(1.0f / 60, {60, 0}));
        ++calls;
    });
    frames(3);  // the timer fires on frame 3; the move must not advance in that same frame
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    frames(1);
    EXPECT_EQ(n->getPosition(), Vec2(60, 0));
}

TEST_F(ActionTiming, FinishedIntervalActionsLandExactly) {
    auto n = addNode();
    n->setPosition(3, 4);
    n->runAction(
        act::spawn({act::moveTo(0.33f, {123.4f, -56.7f}), act::scaleTo(0.21f, 2.5f, 0.5f),
                    act::rotateBy(0.37f, 725), act::fadeTo(0.3f, 77), act::tintTo(0.29f, {10, 20, 30})}));
    // Half a second, past the longest part of 0.37 s. The durations end between frames, 0.33 s
    // being 19.8 of them, so the last step overshoots and has to be clamped to the target.
    frames(30);
    EXPECT_EQ(n->getPosition(), Vec2(123.4f, -56.7f));
    EXPECT_EQ(n->getScaleX(), 2.5f);
    EXPECT_EQ(n->getScaleY(), 0.5f);
    // The full turns are kept: 725 degrees is not reduced to 5.
    EXPECT_FLOAT_EQ(n->getRotation(), 725);
    EXPECT_EQ(n->getOpacity(), 77);
    EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, SpawnEndsWithItsLongestPartAndPassesLeftOver) {
    auto n = addNode();
    int at = -1, frame = 0;
    n->runAction(
        act::sequence(act::spawn(act::delay(0.1f), act::delay(0.3f)), act::call([&] { at = frame; })));
    for (frame = 1; frame <= 30; ++frame) frames(1);
    // The 0.3 s part decides: 18 frames, not the 6 of the shorter delay or the 24 of both in a
    // row.
    EXPECT_EQ(at, 18);
}

TEST_F(ActionTiming, RepeatRunsItsCountAndRepeatForeverKeepsGoing) {
    auto n = addNode();
    int count = 0, forever = 0;
    // Three rounds end at 0.3 s; the remaining 42 frames show that no fourth one starts.
    n->runAction(act::repeat(act::sequence(act::delay(0.1f), act::call([&] { ++count; })), 3));
    auto m = addNode();
    m->runAction(act::repeatForever(act::sequence(act::delay(0.05f), act::call([&] { ++forever; }))));
    frames(60);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(forever, 20);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(m->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, RepeatForeverOfAnInstantRunsOncePerFrame) {
    auto n = addNode();
    int count = 0;
    // An instant uses up no time, so repeating it until the frame's time was spent would never
    // end. One round per frame is the rule that prevents this.
    n->runAction(act::repeatForever(act::call([&] { ++count; })));
    frames(5);
    EXPECT_EQ(count, 5);
}

TEST_F(ActionTiming, JumpReturnsToTheLineAndEndsOnTarget) {
    auto n = addNode();
    n->runAction(act::jumpTo(0.5f, {100, 0}, 50, 1));
    frames(15);  // half way: the top of the jump
    EXPECT_VEC2_NEAR(n->getPosition(), Vec2(50, 50), 0.5f);
    frames(15);
    EXPECT_EQ(n->getPosition(), Vec2(100, 0));
}

TEST_F(ActionTiming, BackEasesOvershootButLand) {
    auto n = addNode();
    n->runAction(act::easeBackOut(act::moveTo(1.0f, {100, 0})));
    auto m = addNode();
    m->runAction(act::easeBackIn(act::moveTo(1.0f, {100, 0})));
    // The extremes are gathered on every frame because the overshoot is gone by the end: easing
    // out passes 100 before settling, and easing in first backs below 0.
    float maxX = 0, minX = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        maxX = std::max(maxX, n->getPositionX());
        minX = std::min(minX, m->getPositionX());
    }
    EXPECT_GT(maxX, 100.0f);
    EXPECT_LT(minX, 0.0f);
    EXPECT_EQ(n->getPosition(), Vec2(100, 0));
    EXPECT_EQ(m->getPosition(), Vec2(100, 0));
}

TEST_F(ActionTiming, ShowHidePlaceAndToggle) {
    auto n = addNode();
    n->runAction(act::sequence(
        {act::hide(), act::delay(0.1f), act::place({5, 6}), act::show(), act::toggleVisibility()}));
    // The hide is instant and takes effect in the first frame, while the delay holds back
    // everything after it.
    frames(1);
    EXPECT_FALSE(n->isVisible());
    frames(6);
    EXPECT_EQ(n->getPosition(), Vec2(5, 6));
    // Show makes the node visible and the toggle right after it hides it again, both in the same
    // frame.
    EXPECT_FALSE(n->isVisible());
}
