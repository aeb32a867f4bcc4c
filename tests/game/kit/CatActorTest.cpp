// The cat actor every scene that shows the cat uses: the blink's timing, eyes held shut by a tool
// (for every cycle the actor runs), several cycles on one runner, and the sway's coin.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "kit/CatActor.h"
#include "kit/VelkMainLayer.h"
#include "state/RandomDraw.h"

namespace velk::test {
namespace {

struct Face {
    eng::NodePtr closed = eng::Node::create(), open = eng::Node::create();
    CatEyes eyes() const { return {closed, open}; }
    bool shut() const { return closed->isVisible() && !open->isVisible(); }
    bool awake() const { return !closed->isVisible() && open->isVisible(); }
};

class CatActorTest : public ::testing::Test {
protected:
    CatActorTest() { VelkMainLayer::getInstance()->addChild(runner); }
    PlainSceneViews plain;
    GameHarness game;
    eng::NodePtr runner = eng::Node::create();
    CatActor actor;
};

TEST_F(CatActorTest, BlinksOpenTwoSecondsShutATenth) {
    Face face;
    face.open->setVisible(false);
    actor.startBlink(*runner, face.eyes());
    game.frames(1);
    EXPECT_TRUE(face.awake()) << "the cycle starts with the eyes open";
    game.step(1.95f);
    EXPECT_TRUE(face.awake());
    game.step(0.05f);
    EXPECT_TRUE(face.shut()) << "shut at 2 s";
    game.step(0.1f);
    EXPECT_TRUE(face.awake()) << "open again 0.1 s later";
}

TEST_F(CatActorTest, EyesHeldShutStayShutForEveryCycleUntilLetGo) {
    Face groomed, other;
    actor.startBlink(*runner, groomed.eyes());
    actor.startBlink(*runner, other.eyes());
    game.frames(1);
    actor.closeEyes(groomed.eyes(), true);
    EXPECT_TRUE(actor.getEyesClosed());
    EXPECT_TRUE(groomed.shut());
    game.step(4.2f);
    EXPECT_TRUE(groomed.shut()) << "the blink does not open held eyes";
    EXPECT_TRUE(other.shut()) << "nor those of another cat of the same actor";

    actor.closeEyes(groomed.eyes(), false);
    EXPECT_FALSE(actor.getEyesClosed());
    EXPECT_TRUE(groomed.awake()) << "let go, they open at once";
    game.step(2.1f);
    EXPECT_TRUE(other.awake()) << "and the blink opens the others again";
}

TEST_F(CatActorTest, EyesWithoutAnOpenPictureOnlyShowOrHideTheClosedOne) {
    auto closed = eng::Node::create();
    actor.closeEyes({closed, nullptr}, true);
    EXPECT_TRUE(closed->isVisible());
    actor.closeEyes({closed, nullptr}, false);
    EXPECT_FALSE(closed->isVisible());
}

TEST_F(CatActorTest, SwaysOnlyWhenTheCoinSaysSo) {
    std::vector<long> coins = {0, 1};
    size_t next = 0;
    RandomSource::set([&] { return coins[next++ % coins.size()]; });
    auto head = eng::Node::create();
    runner->addChild(head);
    head->runAction(CatActor::sway(*head, 3, 0.5f));
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game.frames(1);
        ASSERT_FLOAT_EQ(head->getRotation(), 0) << "the first coin says 0: the head stays for 5 s";
    }
    for (int frame = 0; frame < 2 * 60; ++frame) {
        game.frames(1);
        lowest = std::min(lowest, head->getRotation());
        highest = std::max(highest, head->getRotation());
    }
    EXPECT_NEAR(lowest, -3, 1e-3) << "the second coin says 1: it turns to -3,";
    EXPECT_NEAR(highest, 3, 1e-3) << "then to 3,";
    EXPECT_NEAR(head->getRotation(), 0, 1e-3) << "and back to 0";
    RandomSource::reset();
}

}  // namespace
}  // namespace velk::test
