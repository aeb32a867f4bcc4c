// The effects overlay: stars, particle bursts placed on screen, and the touch it swallows while a
// tool copy is dragged.
#include <gtest/gtest.h>

#include <set>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "TestView.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"

namespace velk::test {
namespace {

std::vector<eng::SpritePtr> stars() {
    std::vector<eng::SpritePtr> out;
    for (auto& child : VelkEffectLayer::getInstance()->getChildren())
        if (auto s = std::dynamic_pointer_cast<eng::Sprite>(child);
            s && s->getPictureName() == "xingxing.png")
            out.push_back(s);
    return out;
}

TEST(ScreenStars, FivePerTickGrowingToATenthOfTheBigScaleAndGoneAfterTheirLife) {
    PlainSceneViews plain;
    GameHarness game({.window = {1080, 1920}, .seed = 7});
    auto* effects = VelkEffectLayer::getInstance();
    effects->setIsScreenStar(true);
    game.frames(5);
    EXPECT_EQ(stars().size(), 0u) << "the timer runs at 10 Hz";
    game.frames(1);
    EXPECT_EQ(stars().size(), 5u);
    game.frames(6);
    EXPECT_EQ(stars().size(), 10u);

    effects->setIsScreenStar(false);
    game.step(0.3f);  // the second batch has grown to its size
    auto grown = stars();
    EXPECT_EQ(grown.size(), 10u) << "no new stars once off; running ones go on";
    std::set<float> steps;
    std::vector<eng::SpritePtr> invisible;
    for (auto& s : grown) {
        float tenths = s->getScale() / VelkScreenManager::getScreenBigScale() * 10;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-3);
        EXPECT_LT(s->getScale(), VelkScreenManager::getScreenBigScale());
        EXPECT_GE(s->getPositionX(), 0);
        EXPECT_LT(s->getPositionX(), 1080);
        EXPECT_GE(s->getPositionY(), 0);
        EXPECT_LT(s->getPositionY(), 1920);
        steps.insert(std::round(tenths));
        if (s->getScale() == 0) invisible.push_back(s);
    }
    EXPECT_GT(steps.size(), 3u) << "sizes are drawn at random";
    ASSERT_FALSE(invisible.empty()) << "this seed draws a star of size 0";
    game.step(0.5f);
    for (auto& s : invisible) {
        EXPECT_NE(s->getParent(), nullptr);
        EXPECT_EQ(s->getScale(), 0) << "a star of size 0 stays invisible while it turns and fades";
    }
    game.step(0.3f);
    EXPECT_EQ(stars().size(), 0u) << "each star lives 1.1 s";
}

TEST(Particles, ABurstOnANodeStartsAtItsAnchorOnScreenScaledOnlyByTheSmallScale) {
    PlainSceneViews plain;
    GameHarness game({.window = {1080, 1920}});
    auto layout = eng::Node::create();
    layout->setPosition(100, 200);
    layout->setScale(0.5f);
    auto target = eng::Node::create();
    target->setPosition(40, 60);
    target->setContentSize({80, 80});
    target->setAnchorPoint({0.5f, 0.5f});
    target->setScale(3);
    layout->addChild(target);
    VelkMainLayer::getInstance()->addChild(layout);

    auto* effects = VelkEffectLayer::getInstance();
    game.clearSounds();
    effects->addParticle("xiaoxing.plist", target.get(), false);
    auto burst = std::dynamic_pointer_cast<eng::ParticleSystem>(effects->getChildren().back());
    ASSERT_NE(burst, nullptr);
    EXPECT_VEC2_NEAR(burst->getPosition(), eng::Vec2(120, 230), 1e-3);
    EXPECT_NEAR(burst->getScale(), VelkScreenManager::getScreenSmallScale(), 1e-6);
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{});

    effects->addParticle("xiaoxing.plist", eng::Vec2(10, 20), true);
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"lingling.mp3"});
    game.step(5.0f);
    EXPECT_EQ(effects->getChildrenCount(), 2u) << "finished bursts stay until the next switch";
}

TEST(EffectLayerTouches, ADraggedToolCopySwallowsEveryOtherTouch) {
    PlainSceneViews plain;
    GameHarness game;
    TestView::Options o;
    o.takesTouches = true;
    auto view = TestView::create(o);
    VelkMainLayer::getInstance()->addChild(view);
    auto* effects = VelkEffectLayer::getInstance();

    auto copy = eng::Node::create();
    effects->addChild(copy, 0, VelkEffectLayer::kDraggedToolTag);
    game.tapAt({50, 50}, 1);
    EXPECT_TRUE(view->heard.empty());

    copy->removeFromParent();
    game.tapAt({50, 50}, 1);
    EXPECT_EQ(view->heard, (std::vector<std::string>{"began", "ended"}));
}

}  // namespace
}  // namespace velk::test
