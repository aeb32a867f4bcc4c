// Actions that stop or remove their own node, tags, and what pausing and leaving the stage do.
#include "EngineFixture.h"
#include "actions/Actions.h"

using namespace eng;

// Each test starts actions on nodes of the running scene, steps frames, and checks what survives
// when a node is removed, paused or told to stop, sometimes from inside its own action. Call-backs
// capture node handles by reference, so an action does not keep its own node alive. Expected
// positions follow from 60 fps: a one-second move of 60 covers one unit per frame.
class ActionLifetime : public EngineTest {};

TEST_F(ActionLifetime, RemoveSelfInsideSequenceStopsTheRestAndFreesTheNode) {
    std::weak_ptr<Node> weak;
    int after = 0;
    {
        // The handle ends with this block, leaving the scene as the known owner. The weak pointer
        // therefore expires only if the removed node's actions hold no reference either.
        auto n = addNode();
        weak = n;
        n->runAction(act::sequence(act::delay(0.1f), act::removeSelf(), act::call([&] { ++after; })));
    }
    frames(10);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionLifetime, CallBackMayRemoveItsNodeOrStopAllActions) {
    auto a = addNode();
    auto b = addNode();
    int bCalls = 0;
    // Drops both the scene's and the test's handle while the call-back is still running, so the
    // engine has to get through the rest of the frame without them.
    a->runAction(act::sequence(act::delay(0.05f), act::call([&] {
                                   a->removeFromParent();
                                   a.reset();
                               })));
    // The second call comes at 0.1 s and also ends the move below. Left alone, this action would
    // have made 10 calls in the 30 frames.
    b->runAction(act::repeatForever(act::sequence(act::delay(0.05f), act::call([&] {
                                                      if (++bCalls == 2) b->stopAllActions();
                                                  }))));
    b->runAction(act::moveBy(1, {100, 0}));
    frames(30);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(bCalls, 2);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    float x = b->getPositionX();
    frames(5);
    EXPECT_EQ(b->getPositionX(), x);
}

// Two relative moves at once add up; stopping one by tag leaves the other running.
TEST_F(ActionLifetime, StopByTagStopsOnlyThatAction) {
    auto n = addNode();
    auto move = n->runAction(act::moveBy(1, {60, 0}));
    move->setTag(7);
    n->runAction(act::moveBy(1, {0, 60}));
    frames(30);
    // Both moves are half done here, at (30, 30), so x stays at 30 while y goes on to 60.
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 0.01f);
    EXPECT_EQ(n->getPositionY(), 60);
}

TEST_F(ActionLifetime, PauseFreezesActionsAndTimersUntilResume) {
    auto n = addNode();
    int ticks = 0;
    n->runAction(act::moveBy(1, {60, 0}));
    n->schedule("tick", 0.1f, [&](float) { ++ticks; });
    frames(30);
    n->pause();
    // Longer than the half second the move has left, so a pause that did not hold would show as x
    // reaching 60.
    frames(60);
    EXPECT_NEAR(n->getPositionX(), 30, 0.01f);
    EXPECT_EQ(ticks, 5);
    n->resume();
    frames(30);
    EXPECT_EQ(n->getPositionX(), 60);
    EXPECT_EQ(ticks, 10);
}

TEST_F(ActionLifetime, OffStageNodesWaitAndCleanupStopsForGood) {
    auto n = Node::create();
    n->runAction(act::moveBy(0.5f, {60, 0}));
    frames(10);  // not on stage yet
    EXPECT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    frames(30);
    EXPECT_EQ(n->getPositionX(), 60);

    n->runAction(act::moveBy(0.5f, {60, 0}));
    n->removeFromParent(false);  // kept: resumes when back on stage
    frames(10);
    scene->addChild(n);
    frames(30);
    EXPECT_EQ(n->getPositionX(), 120);

    n->runAction(act::moveBy(0.5f, {60, 0}));
    // Cleanup drops the half-second move, so adding the node again leaves x at 120 instead of
    // taking it to 180.
    n->removeFromParent(true);
    scene->addChild(n);
    frames(30);
    EXPECT_EQ(n->getPositionX(), 120);
}
