// The spa's tool panel: what a page change puts back, which pick-ups mark their step, the claw
// counter's thresholds, the powder box, and the completion that shows the next button once.
#include "SpaSession.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "nodes/ParticleSystem.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

// Turns the page as a finished swipe does.
void turnTo(SpaSession& spa, int page) {
    spa.panel()->setCurrentPage(page);
    spa.panel()->onInitPage(true);
    spa.game.frames(1);
}

int count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

int bursts() {
    int n = 0;
    for (auto& c : VelkEffectLayer::getInstance()->getChildren())
        n += std::dynamic_pointer_cast<eng::ParticleSystem>(c) != nullptr;
    return n;
}

TEST(SpaPanelTest, APageChangePutsAwayWhatTheNewPageDoesNotUse) {
    struct Case {
        int page;
        bool foamStays, faceDropsStay, earStaysOpen, pawStaysOpen;
    };
    for (auto c : {Case{2, true, false, false, false}, Case{3, true, true, false, false},
                   Case{4, false, true, false, false}, Case{5, false, false, false, false},
                   Case{8, false, false, true, false}, Case{9, false, false, false, true},
                   Case{10, false, false, false, false}}) {
        SpaSession spa;
        spa.chooseCat(1);
        auto foam = eng::Sprite::create("1hl/2/paopao1.png");
        spa.cat("paopao")->addChild(foam);
        auto faceDrop = spa.cat("shuizhu/lianshi");
        faceDrop->setOpacity(255);
        faceDrop->addChild(eng::Node::create());
        spa.cat("erduo")->setOpacity(255);
        spa.cat("zhuazi")->setOpacity(255);

        turnTo(spa, c.page);
        spa.game.step(0.6f);
        EXPECT_EQ(foam->getParent() != nullptr, c.foamStays) << "page " << c.page;
        EXPECT_EQ(faceDrop->getOpacity() == 255 && faceDrop->getChildrenCount() == 1, c.faceDropsStay)
            << "page " << c.page;
        EXPECT_EQ(spa.cat("erduo")->getOpacity() == 255, c.earStaysOpen) << "page " << c.page;
        EXPECT_EQ(spa.cat("zhuazi")->getOpacity() == 255, c.pawStaysOpen) << "page " << c.page;
        EXPECT_FALSE(spa.scene()->getEyesClosed());
    }
}

TEST(SpaPanelTest, PickingTheShowerUpAndPuttingItDownMarksTheShower) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 3);
    spa.game.clearSounds();
    spa.pickUp("tool/tool3/pentou");
    EXPECT_EQ(VelkSoundManager::getInstance()->getLoopEffects().size(), 1u);
    spa.drop();
    EXPECT_TRUE(spa.step(STEP_SHOWER)) << "nothing was rinsed, the step still counts";
    EXPECT_TRUE(VelkSoundManager::getInstance()->getLoopEffects().empty()) << "the shower's sound stops";
    EXPECT_FALSE(spa.step(STEP_TOWEL));
}

TEST(SpaPanelTest, TheFirstDropAfterTheLastStepShowsTheNextButtonOnce) {
    SpaSession spa;
    spa.chooseCat(1);
    for (int s = 0; s < STEP_COUNT; ++s)
        if (s != STEP_PUFF) spa.panel()->setStepDone(s);
    auto leaves = spa.cat("zaluan/shuye")->getChildren();
    ASSERT_FALSE(leaves.empty());
    for (const char* group : {"zaluan/shuye", "zaluan/wuni"})
        for (auto& bit : spa.cat(group)->getChildren()) bit->setOpacity(1);
    leaves.front()->setOpacity(255);  // one leaf still in the fur

    turnTo(spa, 10);
    spa.tapNode(spa.tool("tool/tool10/mianmo_off"));
    spa.game.step(0.6f);
    auto next = VelkButtonLayer::getInstance()->getNextButton();
    spa.use("tool/tool10/mianmopu", spa.cat("mao"), 2);
    spa.game.frames(1);
    EXPECT_TRUE(spa.step(STEP_PUFF));
    EXPECT_FALSE(spa.step(STEP_LEAVES)) << "a leaf at 255 undoes the combing";
    EXPECT_FALSE(next->isVisible());

    leaves.front()->setOpacity(1);
    spa.game.step(0.6f);
    spa.game.clearSounds();
    int before = bursts();
    spa.use("tool/tool10/mianmopu", spa.cat("mao"), 2);
    spa.game.frames(1);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(VelkData::getInstance()->getMapMask());
    EXPECT_TRUE(VelkData::getInstance()->getMapMaskFirst());
    EXPECT_EQ(count(spa.game.sounds("effect"), "click_btn.mp3"), 1);
    EXPECT_EQ(bursts(), before + 1);

    spa.game.step(0.6f);
    spa.use("tool/tool10/mianmopu", spa.cat("mao"), 2);
    spa.game.frames(1);
    EXPECT_EQ(count(spa.game.sounds("effect"), "click_btn.mp3"), 1) << "later drops change nothing";
    EXPECT_EQ(bursts(), before + 1);
}

TEST(SpaPanelTest, AnEmptyLeafGroupNeverCountsAsCombed) {
    SpaSession spa;
    spa.chooseCat(1);
    spa.cat("zaluan/shuye")->removeAllChildren();
    for (auto& clump : spa.cat("zaluan/wuni")->getChildren()) clump->setOpacity(1);
    spa.use("tool/tool1/shuzi", spa.cat("mao"), 2);
    spa.game.frames(1);
    EXPECT_FALSE(spa.step(STEP_LEAVES));
    EXPECT_TRUE(spa.step(STEP_MUD));
}

TEST(SpaPanelTest, TheClawCounterFinishesEachCloseUpAtItsCount) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 9);
    spa.tapNode(spa.cat("tishi3"));
    ASSERT_EQ(spa.cat("zhuazi")->getOpacity(), 255);
    spa.pickUp("tool/tool9/zhijiajian");
    spa.drop();  // the counter runs from now on

    struct Stage {
        const char* closeUp;
        const char* claw;
        int claws;
        int step;
        const char* nextHint;
    };
    for (auto stage : {Stage{"zhuazi", "chang", 8, STEP_PAW_CLAWS, "tishi5"},
                       Stage{"zhijia", "changzhijia", 3, STEP_FIRST_NAILS, "tishi6"},
                       Stage{"zhijia_0", "changzhijia", 3, STEP_SECOND_NAILS, nullptr}}) {
        auto node = spa.cat(stage.closeUp);
        node->setOpacity(255);
        std::vector<eng::NodePtr> claws;
        for (auto& c : node->getChildren())
            if (c->getName() == stage.claw) claws.push_back(c);
        ASSERT_GE(static_cast<int>(claws.size()), stage.claws) << stage.closeUp;
        for (int i = 0; i + 1 < stage.claws; ++i) claws[static_cast<size_t>(i)]->setOpacity(0);
        spa.game.frames(2);
        EXPECT_FALSE(spa.step(stage.step)) << stage.closeUp << ": one claw short";
        claws[static_cast<size_t>(stage.claws - 1)]->setOpacity(0);
        spa.game.frames(1);
        EXPECT_TRUE(spa.step(stage.step)) << stage.closeUp;
        spa.game.step(0.6f);
        EXPECT_EQ(node->getOpacity(), 1) << stage.closeUp << " fades away when done";
        if (stage.nextHint) {
            EXPECT_TRUE(spa.cat(stage.nextHint)->isVisible()) << stage.nextHint;
        }
    }

    // Coming back to the page, the hints say where the child got to.
    turnTo(spa, 10);
    EXPECT_FALSE(spa.cat("tishi6")->isVisible());
    turnTo(spa, 8);
    turnTo(spa, 9);
    EXPECT_FALSE(spa.cat("tishi5")->isVisible());
    EXPECT_FALSE(spa.cat("tishi6")->isVisible()) << "all three done: no hint is left";
}

TEST(SpaPanelTest, ThePuffWaitsInItsClosedBox) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 10);
    auto puff = spa.tool("tool/tool10/mianmopu");
    EXPECT_FLOAT_EQ(puff->getScale(), 0);
    spa.pickUp("tool/tool10/mianmopu");
    EXPECT_FALSE(spa.panel()->getDropNode()) << "a shrunk puff cannot be pulled out";
    spa.drop();

    spa.tapNode(spa.tool("tool/tool10/mianmo_off"));
    spa.game.step(0.6f);
    EXPECT_FALSE(spa.tool("tool/tool10/mianmo_off")->isVisible());
    EXPECT_TRUE(spa.tool("tool/tool10/mianmo_on")->isVisible());
    EXPECT_FLOAT_EQ(puff->getScale(), 1);
    EXPECT_EQ(puff->getOpacity(), 255);
    spa.pickUp("tool/tool10/mianmopu");
    EXPECT_EQ(spa.panel()->getDropNode(), puff);
    EXPECT_TRUE(spa.step(STEP_PUFF));
    spa.drop();
}

TEST(SpaPanelTest, TappedToolsJumpButTheFreeFruitTwinsDoNot) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 7);
    for (const char* name : {"chengzi2", "xiangjiao2", "left_caomei"}) {
        auto fruit = spa.tool(std::string("tool/tool7/") + name);
        auto home = fruit->getPosition();
        spa.tapNode(fruit);
        spa.game.step(0.25f);
        EXPECT_EQ(fruit->getPosition() != home, std::string(name) == "left_caomei") << name;
        spa.game.step(0.5f);
        EXPECT_EQ(fruit->getPosition(), home) << name << " lands where it was";
    }
}

}  // namespace
}  // namespace velk::test
