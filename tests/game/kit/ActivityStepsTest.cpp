// Activity steps: flags set once, a step that follows a group of nodes, and the end of an
// activity showing the next button once with its click, burst and pulsing back button; the pulse.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "app/GameEntry.h"
#include "kit/ActivitySteps.h"
#include "kit/Pulse.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkMainLayer.h"

namespace velk::test {
namespace {

TEST(ActivitySteps, FlagsAndAStepThatFollowsItsGroup) {
    ActivitySteps steps;
    steps.reset(3);
    EXPECT_FALSE(steps.allDone());
    steps.setStepDone(0);
    steps.setStepDone(2);
    EXPECT_FALSE(steps.allDone());

    auto group = eng::Node::create();
    steps.setDoneWhenNoneShown(1, *group);
    EXPECT_FALSE(steps.isStepDone(1)) << "an empty group leaves the step as it was";
    auto leaf = eng::Node::create(), mud = eng::Node::create();
    group->addChild(leaf);
    group->addChild(mud);
    leaf->setOpacity(254);
    steps.setDoneWhenNoneShown(1, *group);
    EXPECT_FALSE(steps.isStepDone(1)) << "one still fully shown";
    mud->setOpacity(1);
    steps.setDoneWhenNoneShown(1, *group);
    EXPECT_TRUE(steps.allDone());
    mud->setOpacity(255);
    steps.setDoneWhenNoneShown(1, *group);
    EXPECT_FALSE(steps.isStepDone(1)) << "such a step follows its group back";
    EXPECT_THROW(steps.setStepDone(3), std::out_of_range);
}

TEST(ActivitySteps, TheNextButtonAppearsOnceWithItsClickBurstAndPulsingBack) {
    PlainSceneViews plain;
    GameHarness game;
    velk::changeScene("SCENE_MASK");
    game.step(1.2f);
    auto* buttons = VelkButtonLayer::getInstance();
    auto next = buttons->getNextButton(), back = buttons->getLastButton();
    ASSERT_TRUE(next && back);
    ASSERT_FALSE(next->isVisible());
    game.clearSounds();
    const float sx = back->getScaleX(), sy = back->getScaleY();
    const auto running = back->getNumberOfRunningActions();

    ActivitySteps::showNextOnce();
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"click_btn.mp3"});
    EXPECT_EQ(back->getNumberOfRunningActions(), running + 1) << "the pulse starts";
    game.step(1.5f);
    EXPECT_NEAR(back->getScaleX(), 0.9f * sx, 1e-4) << "the back button pulses down to 0.9";
    game.step(1.5f);
    EXPECT_NEAR(back->getScaleY(), sy, 1e-4) << "and back to its own scale";

    ActivitySteps::showNextOnce();
    EXPECT_EQ(game.sounds("effect").size(), 1u) << "an already shown button is left alone";
    EXPECT_EQ(back->getNumberOfRunningActions(), running + 1) << "no second pulse";
}

TEST(Pulse, ScalesAroundTheScalesItWasStartedAt) {
    PlainSceneViews plain;
    GameHarness game;
    auto arrow = eng::Node::create();
    VelkMainLayer::getInstance()->addChild(arrow);
    arrow->setScale(2, 4);
    arrow->runAction(pulse(*arrow, 0.9f, 1.2f));
    // Each stage takes 1.5 s.
    game.step(1.5f - GameHarness::kFrame);
    EXPECT_GT(arrow->getScaleX(), 1.8f + 1e-3f) << "a frame before the first stage ends";
    game.frames(1);
    EXPECT_NEAR(arrow->getScaleX(), 1.8f, 1e-4);
    EXPECT_NEAR(arrow->getScaleY(), 1.8f, 1e-4) << "each stage scales both axes";
    game.step(1.5f);
    EXPECT_NEAR(arrow->getScaleX(), 4.8f, 1e-4) << "1.2 times the y scale read at the start";
    game.step(1.5f);
    EXPECT_NEAR(arrow->getScaleX(), 1.8f, 1e-4) << "and round again, for ever";
}

}  // namespace
}  // namespace velk::test
