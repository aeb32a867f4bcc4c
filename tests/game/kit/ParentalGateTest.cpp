// The grown-ups' gate before every way out of the game: the host hears nothing but the question
// whether it gates its pages itself until the sum is answered; a wrong answer or the cross closes
// the gate with nothing sent. While the gate (or any modal dialog) is open the navigation is
// dimmed and deaf, and the effects layer's bursts wait unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "GameHarness.h"
#include "PanelGestures.h"
#include "app/GameEntry.h"
#include "kit/ParentalGateView.h"
#include "kit/VelkBgLayer.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "kit/VelkMainLayer.h"
#include "nodes/Label.h"
#include "nodes/Menu.h"
#include "nodes/ParticleSystem.h"

namespace velk::test {
namespace {

constexpr const char* kGate = "ParentalGateView";

void toTheMap(GameHarness& game) {
    velk::changeScene("SCENE_MAP");
    game.step(1.2f);
}

void foldOut(GameHarness& game) {
    game.tap("settings/mainbtn_set_on");
    game.step(0.4f);
}

// One way out: how a child reaches it from a fresh game, and the host method it leads to.
struct Door {
    const char* name;
    std::function<void(GameHarness&)> reach;
    std::function<void(GameHarness&)> knock;
    Calls afterAnswer;
};

const Door kDoors[] = {
    {"title: more games",
     [](GameHarness& game) { game.step(4.5f); },
     [](GameHarness& game) { game.tap("moregame"); },
     {"onMore"}},
    {"title: common page",
     [](GameHarness& game) { game.step(4.5f); },
     [](GameHarness& game) { game.tap("common"); },
     {"onCommon"}},
    {"navigation: more games",
     toTheMap,
     [](GameHarness& game) { game.tap("settings/mainbtn_more"); },
     {"onMore"}},
    {"navigation: common page",
     toTheMap,
     [](GameHarness& game) {
         if (!VelkButtonLayer::getInstance()->getIsSetOpen()) foldOut(game);
         game.tap("settings/mainbtn_common");
     },
     {"onCommon"}},
    {"picture: e-mail",
     [](GameHarness& game) {
         toTheMap(game);
         foldOut(game);
         game.tap("settings/mainbtn_save");
     },
     [](GameHarness& game) { game.tap("PrintScreenView/root/email"); },
     {"getSDPictures", "sendEmailPrintScreen"}},
};

// The host hears the question first, then what the way out asks of it.
Calls questionThen(const Calls& calls) {
    Calls all{"hasParentalGate"};
    all.insert(all.end(), calls.begin(), calls.end());
    return all;
}

TEST(ParentalGate, EveryWayOutWaitsForTheRightAnswerAndAWrongOneOrTheCrossSendsNothing) {
    for (const Door& door : kDoors) {
        SCOPED_TRACE(door.name);
        GameHarness game;
        door.reach(game);
        game.takeHostCalls();

        door.knock(game);
        game.step(0.5f);
        EXPECT_EQ(game.takeHostCalls(), Calls{"hasParentalGate"}) << "only the question reaches the host";
        ASSERT_NE(game.find(kGate), nullptr);
        game.tap("ParentalGateView/root/close");
        game.step(0.5f);
        EXPECT_EQ(game.find(kGate), nullptr) << "the cross closes the gate";

        door.knock(game);
        game.tap("ParentalGateView/root/choice");
        game.step(0.2f);
        EXPECT_NE(game.find(kGate), nullptr) << "a wrong answer shakes the card first";
        game.step(0.3f);
        EXPECT_EQ(game.find(kGate), nullptr) << "and then the gate goes, 0.4 s after the tap";
        EXPECT_EQ(game.takeHostCalls(), Calls{"hasParentalGate"});

        door.knock(game);
        game.tap("ParentalGateView/root/answer");
        EXPECT_EQ(game.find(kGate), nullptr);
        game.step(0.5f);
        EXPECT_EQ(game.takeHostCalls(), questionThen(door.afterAnswer));
    }
}

TEST(ParentalGate, AHostWithItsOwnGateLetsEveryWayOutThroughAtOnce) {
    for (const Door& door : kDoors) {
        SCOPED_TRACE(door.name);
        GameHarness game;
        game.host().answer("hasParentalGate", "true");
        door.reach(game);
        game.takeHostCalls();
        door.knock(game);
        EXPECT_EQ(game.find(kGate), nullptr);
        game.step(0.5f);
        EXPECT_EQ(game.takeHostCalls(), questionThen(door.afterAnswer));
    }
}

// Any other answer ("", "yes", "1") keeps the game's own gate: only "true" says the host gates.
TEST(ParentalGate, OnlyTheAnswerTrueMeansTheHostGatesItself) {
    for (const char* answer : {"", "yes", "1", "TRUE"}) {
        SCOPED_TRACE(answer);
        GameHarness game;
        game.host().answer("hasParentalGate", answer);
        game.step(4.5f);
        game.tap("moregame");
        EXPECT_NE(game.find(kGate), nullptr);
        EXPECT_EQ(game.hostCallCount("onMore"), 0u);
    }
}

int numberOn(const eng::Node& button) {
    auto label = std::dynamic_pointer_cast<eng::Label>(button.getChildByName("number"));
    return label ? std::stoi(label->getString()) : -1;
}

TEST(ParentalGate, EachSumIsOfTwoNumbersFromTwoToNineWithOneRightButtonAmongFour) {
    GameHarness game;
    toTheMap(game);
    std::set<std::string> sums;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        auto gate = ParentalGateView::create([] {});
        VelkEffectLayer::getInstance()->addChild(gate);
        auto sum = std::dynamic_pointer_cast<eng::Label>(game.node("ParentalGateView/root/sum"));
        ASSERT_TRUE(sum);
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(sum->getString().c_str(), "%d + %d = ?", &a, &b), 2) << sum->getString();
        EXPECT_GE(a, 2);
        EXPECT_LE(a, 9);
        EXPECT_GE(b, 2);
        EXPECT_LE(b, 9);
        sums.insert(sum->getString());

        std::set<int> numbers;
        int right = 0;
        for (const auto& child : gate->getUINode()->getChildren()) {
            if (child->getName() == "answer") {
                ++right;
                EXPECT_EQ(numberOn(*child), a + b);
            } else if (child->getName() == "choice") {
                EXPECT_NE(numberOn(*child), a + b);
                EXPECT_GT(numberOn(*child), 0);
            } else {
                continue;
            }
            numbers.insert(numberOn(*child));
        }
        EXPECT_EQ(right, 1);
        EXPECT_EQ(numbers.size(), 4u) << "four different numbers";
        gate->removeFromParent();
    }
    EXPECT_GT(sums.size(), 10u) << "the sums change from one opening to the next";
}

// A phone 1080 x 1920 pixels at 480 dpi: 3 pixels a dp, so 48 dp is 144 pixels.
TEST(ParentalGate, ItsButtonsAreBigOnAPhone) {
    constexpr float kMinimum = 144;
    GameHarness game({.window = {1080, 1920}});
    game.step(4.5f);
    game.tap("moregame");
    for (const char* name : {"answer", "choice", "close"}) {
        SCOPED_TRACE(name);
        auto [low, high] = screenBox(*game.node(std::string("ParentalGateView/root/") + name));
        EXPECT_GE(high.x - low.x, kMinimum);
        EXPECT_GE(high.y - low.y, kMinimum);
    }
}

// Whether the navigation is drawn under the main layer; the effects layer stays on top and the
// background layer at the bottom either way.
bool navigationUnderTheViews() {
    const auto& layers = VelkMainLayer::getInstance()->getParent()->getChildren();  // drawing order
    auto at = [&](const eng::Node* layer) {
        return std::find_if(layers.begin(), layers.end(), [&](const auto& l) { return l.get() == layer; }) -
               layers.begin();
    };
    EXPECT_EQ(at(VelkBgLayer::getInstance()), 0);
    EXPECT_EQ(at(VelkEffectLayer::getInstance()), 3);
    return at(VelkButtonLayer::getInstance()) < at(VelkMainLayer::getInstance());
}

// The newest burst of the effects layer.
eng::NodePtr lastBurst() {
    eng::NodePtr found;
    for (const auto& child : VelkEffectLayer::getInstance()->getChildren())
        if (std::dynamic_pointer_cast<eng::ParticleSystem>(child)) found = child;
    return found;
}

TEST(ModalDialogs, WhileADialogIsOpenTheNavigationIsUnderItAndDeafAndBurstsWait) {
    GameHarness game;
    toTheMap(game);
    auto* effects = VelkEffectLayer::getInstance();
    effects->addParticle("xiaoxing.plist", eng::Vec2{300, 300}, false);
    auto burst = lastBurst();
    ASSERT_TRUE(burst);
    auto settings = std::dynamic_pointer_cast<eng::Menu>(game.node("settings"));
    ASSERT_TRUE(settings);

    game.tap("settings/mainbtn_more");
    ASSERT_NE(game.find(kGate), nullptr);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_TRUE(navigationUnderTheViews());
    EXPECT_FALSE(burst->isVisible()) << "no burst over the dialog";
    effects->addParticle("xiaoxing.plist", eng::Vec2{300, 300}, false);
    ASSERT_NE(lastBurst(), burst);
    EXPECT_FALSE(lastBurst()->isVisible()) << "nor one that comes while it is open";
    game.tap("settings/mainbtn_set_on");
    game.step(0.4f);
    EXPECT_FALSE(VelkButtonLayer::getInstance()->getIsSetOpen()) << "the settings button is deaf";

    game.tap("ParentalGateView/root/close");
    EXPECT_TRUE(settings->isEnabled());
    EXPECT_FALSE(navigationUnderTheViews());
    EXPECT_TRUE(burst->isVisible());
    game.tap("settings/mainbtn_set_on");
    EXPECT_TRUE(VelkButtonLayer::getInstance()->getIsSetOpen());
}

// The mini-game chooser lies in the main layer: the navigation goes under it and lets its
// touches through to it.
TEST(ModalDialogs, TheChooserCoversTheNavigationUntilASceneSwitchTakesItAway) {
    GameHarness game;
    toTheMap(game);
    auto settings = std::dynamic_pointer_cast<eng::Menu>(game.node("settings"));
    ASSERT_TRUE(settings);
    game.tap("minigame");
    game.step(0.2f);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_TRUE(navigationUnderTheViews()) << "under the chooser's grey backdrop";
    velk::changeScene("SCENE_HOME");
    game.step(1.2f);
    EXPECT_TRUE(settings->isEnabled()) << "a switch empties the layers and so closes every dialog";
    EXPECT_FALSE(navigationUnderTheViews());
}

}  // namespace
}  // namespace velk::test
