// Fruit catch with a scripted draw: a piece's start and fall time, a piece every 2 s, the basket
// follows the finger sideways only, one piece is caught per check and only above the basket's
// middle, caught fruit piles up by the half-chance rule, a bomb ends the game at once, pause holds
// the falling pieces, and the result credits the coins once and the map's corner shows them.
#include <gtest/gtest.h>

#include <cmath>

#include "MiniGameSession.h"
#include "director/Director.h"
#include "minigames/JieShuiGuoGameOverView.h"
#include "minigames/JieShuiGuoView.h"
#include "minigames/ShuiGuoView.h"
#include "nodes/Sprite.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

constexpr long kApple = 0, kBombKind = 8;  // kinds 1 to 8 are fruit, 9 and 10 the bomb
constexpr long kSixSeconds = 3, kOne = 1;

class Catch : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // The first piece: an apple at the left edge, six seconds from the top to the bottom.
        draws.queue({kApple, 0, kSixSeconds, kOne});
        choose("jieshuiguo");
        fruitGame = overlay<JieShuiGuoView>();
        ASSERT_TRUE(fruitGame);
        ASSERT_EQ(draws.left(), 0u);
        lanzi = eng::childAtPath(fruitGame->getUINode(), "lanzi_hou/lanzi");
    }

    eng::Vec2 basketCentre() const { return lanzi->getParent()->convertToWorldSpace(lanzi->getPosition()); }
    float halfWidth() const { return lanzi->getContentSize().width * 0.5f * lanzi->getParent()->getScaleX(); }

    // A piece of this kind held still at a window point (its fall paused).
    std::shared_ptr<ShuiGuoView> pieceAt(long kind, eng::Vec2 at) {
        draws.queue({kind, 0, kSixSeconds});
        fruitGame->onAddShuiGuo();
        auto piece = fruitGame->getFruits().back();
        piece->pause();
        piece->setPosition(fruitGame->convertToNodeSpace(at));
        return piece;
    }
    bool isFalling(const ShuiGuoView& piece) const {
        const auto& fruits = fruitGame->getFruits();
        return std::any_of(fruits.begin(), fruits.end(), [&](const auto& f) { return f.get() == &piece; });
    }

    std::shared_ptr<JieShuiGuoView> fruitGame;
    eng::NodePtr lanzi;
};

TEST_F(Catch, TheBasketFollowsTheFingerSidewaysOnly) {
    auto back = lanzi->getParent();
    const float y = back->getPositionY();
    const eng::Vec2 from = GameHarness::centreOf(*lanzi);
    game.dragAt(from, {150, 500}, 0.3f);
    EXPECT_NEAR(back->getParent()->convertToWorldSpace(back->getPosition()).x, 150, 0.5f);
    EXPECT_EQ(back->getPositionY(), y);
    game.dragAt(GameHarness::centreOf(*lanzi), {-40, 20}, 0.3f);
    EXPECT_NEAR(back->getParent()->convertToWorldSpace(back->getPosition()).x, -40, 0.5f)
        << "off screen is fine";
    EXPECT_EQ(back->getPositionY(), y);

    const float x = back->getPositionX();
    game.dragAt({600, 600}, {300, 600}, 0.3f);
    EXPECT_EQ(back->getPositionX(), x) << "a drag that starts away from the basket moves nothing";
}

TEST_F(Catch, OnePieceIsCaughtPerCheck) {
    const eng::Vec2 in = basketCentre() + eng::Vec2{0, 20};
    auto first = pieceAt(kApple, in);
    auto second = pieceAt(kApple + 1, in);
    framesUntil(
        game, [&] { return fruitGame->getScore() > 0; }, 7);
    EXPECT_EQ(fruitGame->getScore(), 1);
    EXPECT_FALSE(isFalling(*first)) << "the first in the list is caught first";
    EXPECT_TRUE(isFalling(*second));
    EXPECT_FALSE(first->getChildByName("shuiguo"));
    EXPECT_EQ(text(fruitGame->getUINode(), "score"), "1");
    // The catch's +1 rises 100 points as it fades over 0.5 s.
    eng::NodePtr plus;
    for (auto& child : fruitGame->getUINode()->getChildren())
        if (auto s = std::dynamic_pointer_cast<eng::Sprite>(child);
            s && s->getPictureName() == "minigame/jieshuiguo/plus.png")
            plus = s;
    ASSERT_TRUE(plus);
    const float plusFrom = plus->getPositionY();
    game.step(0.1f - GameHarness::kFrame);
    EXPECT_NEAR(plus->getPositionY() - plusFrom, 100 * (0.1f - GameHarness::kFrame) / 0.5f, 0.5f);
    EXPECT_EQ(fruitGame->getScore(), 1);
    game.frames(1);
    EXPECT_EQ(fruitGame->getScore(), 2);
    EXPECT_EQ(game.sounds("effect"), (std::vector<std::string>{"minigame/jieshuiguo/jieshuiguo.mp3",
                                                               "minigame/jieshuiguo/jieshuiguo.mp3"}));
}

// Caught only with its middle at or above the basket's middle and within the basket's width.
TEST_F(Catch, APieceIsCaughtOnlyAboveTheBasketsMiddle) {
    struct Case {
        const char* where;
        eng::Vec2 offset;
        bool caught;
    };
    const float half = halfWidth();
    const Case cases[] = {
        {"just below the middle", {0, -1}, false},       {"left of the mouth", {-half - 2, 10}, false},
        {"right of the mouth", {half + 2, 10}, false},   {"on the middle", {0, 0}, true},
        {"inside the left edge", {-half + 2, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const int score = fruitGame->getScore();
        auto piece = pieceAt(kApple, basketCentre() + c.offset);
        game.step(2 * 0.1f);  // two catch checks
        EXPECT_EQ(fruitGame->getScore(), score + (c.caught ? 1 : 0));
        EXPECT_EQ(isFalling(*piece), !c.caught);
        if (!c.caught) piece->onDied();
    }
}

// The first fruit always stays in the basket; while another picture is there, each new one
// stays only when the coin falls that way.
TEST_F(Catch, CaughtFruitPilesUpByAHalfChance) {
    struct Turn {
        long x, rise;
        long keep;    // the half-chance draw (1 takes the picture out), or -1 when none is made
        size_t pile;  // pictures in the basket afterwards
    };
    const Turn turns[] = {
        {25, 7, -1, 1},  // alone: it stays, and nothing is drawn
        {10, 0, 1, 1},   // falls out
        {30, 29, 0, 2},  // stays
    };
    for (const Turn& c : turns) {
        SCOPED_TRACE(c.x);
        auto piece = pieceAt(kApple, basketCentre() + eng::Vec2{0, 10});
        draws.queue({c.x, c.rise});
        if (c.keep >= 0) draws.queue({c.keep});
        framesUntil(
            game, [&] { return !isFalling(*piece); }, 7);
        auto pile = std::dynamic_pointer_cast<eng::Sprite>(lanzi->getChildren().back());
        game.step(0.2f);  // the pile piece's move
        EXPECT_EQ(draws.left(), 0u);
        EXPECT_EQ(lanzi->getChildrenCount(), c.pile);
        if (c.pile == lanzi->getChildrenCount() && pile && pile->getParent()) {
            const float h = pile->getContentSize().height;
            EXPECT_EQ(pile->getPosition(),
                      (eng::Vec2{lanzi->getContentSize().width * 0.5f + c.x - 20, h + 10 + c.rise}));
            EXPECT_LT(pile->getLocalZOrder(), 0) << "inside the basket, behind its front";
        }
    }
}

TEST_F(Catch, ABombEndsTheGameAtOnceAndTheCoinsComeOnce) {
    auto apple = pieceAt(kApple, basketCentre() + eng::Vec2{0, 10});
    game.step(0.1f);  // one catch check
    ASSERT_EQ(fruitGame->getScore(), 1);
    auto falling = fruitGame->getFruits().front();
    game.clearSounds();

    pieceAt(kBombKind, basketCentre() + eng::Vec2{0, 10});
    framesUntil(
        game, [&] { return fruitGame->getIsGameOver(); }, 7);
    EXPECT_EQ(game.sounds("effect"),
              (std::vector<std::string>{"minigame/jieshuiguo/zhadan.mp3", "lingling.mp3"}));
    const auto shown = bursts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("minigame/jieshuiguo/baozha.plist@", 0), 0u) << shown[0];
    EXPECT_EQ(fruitGame->getScore(), 1) << "a bomb scores nothing";

    const eng::Vec2 stopped = falling->getPosition();
    auto late = pieceAt(kApple, basketCentre() + eng::Vec2{0, 10});
    game.step(0.1f - GameHarness::kFrame);
    EXPECT_EQ(count<JieShuiGuoGameOverView>(*fruitGame), 0u) << "the result waits 0.1 s";
    game.frames(1);
    auto result = std::dynamic_pointer_cast<JieShuiGuoGameOverView>(fruitGame->getChildren().back());
    ASSERT_TRUE(result);
    game.step(1.0f);
    EXPECT_TRUE(isFalling(*late)) << "nothing is caught after the end";
    EXPECT_EQ(falling->getPosition(), stopped) << "the pieces stop falling";
    EXPECT_EQ(text(result->getUINode(), "score"), "1");
    EXPECT_EQ(text(result->getUINode(), "coin"), "1");
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 1);
    EXPECT_EQ(game.savedInteger("coin"), 1);

    game.tap("back");
    EXPECT_FALSE(fruitGame->getParent());
    EXPECT_EQ(game.node<eng::Label>("num")->getString(), "1") << "the corner shows the coins";
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 1);
}

// A piece starts just above the top edge, fully inside the window sideways, and falls to just
// below the bottom in 3 + (a draw of 0 to 3) seconds: 6 s for a draw of 3.
TEST_F(Catch, APieceFallsFromAboveTheTopToBelowTheBottomInItsDrawnTime) {
    const float windowHeight = eng::Director::instance().getWindowSize().height;
    draws.queue({kApple, 40, kSixSeconds});
    fruitGame->onAddShuiGuo();
    auto piece = fruitGame->getFruits().back();
    const float w = piece->getContentSize().width * piece->getScaleX();
    const float h = piece->getContentSize().height * piece->getScaleY();
    const eng::Vec2 start = fruitGame->convertToWorldSpace(piece->getPosition());
    EXPECT_FLOAT_EQ(start.x, std::trunc(40 + w * 0.5f));
    EXPECT_FLOAT_EQ(start.y, h * 0.5f + windowHeight);

    game.step(3.0f);
    EXPECT_NEAR(fruitGame->convertToWorldSpace(piece->getPosition()).y, windowHeight * 0.5f, 1.0f)
        << "half way down after half its time";
    game.frames(179);
    EXPECT_TRUE(isFalling(*piece)) << "a frame before 6 s";
    EXPECT_NEAR(fruitGame->convertToWorldSpace(piece->getPosition()).y, -h * 0.5f, (h + windowHeight) / 300);
    game.frames(1);
    EXPECT_FALSE(isFalling(*piece)) << "gone at 6 s";
    EXPECT_TRUE(piece->getChildren().empty()) << "its picture goes with it";
}

// A new piece comes every 2 s, and a second one with it when the draw of three gives 0.
TEST_F(Catch, PiecesComeEveryTwoSeconds) {
    auto first = fruitGame->getFruits().front();
    const float topY = first->getPositionY();
    draws.queue({kApple, 0, kSixSeconds, kOne});
    game.frames(119);
    ASSERT_LT(first->getPositionY(), topY);
    EXPECT_EQ(fruitGame->getFruits().size(), 1u) << "a frame before 2 s";
    game.frames(1);
    EXPECT_EQ(fruitGame->getFruits().size(), 2u) << "at 2 s";
    EXPECT_EQ(draws.left(), 0u);

    draws.queue({kApple, 0, kSixSeconds, 3, kApple, 0, kSixSeconds});
    game.frames(119);
    EXPECT_EQ(fruitGame->getFruits().size(), 2u) << "a frame before 4 s";
    game.frames(1);
    EXPECT_EQ(fruitGame->getFruits().size(), 4u) << "at 4 s, two at once";
}

TEST_F(Catch, PauseHoldsThePiecesWhereTheyAre) {
    game.step(1.0f);
    auto falling = fruitGame->getFruits().front();
    game.tap("pause");
    const eng::Vec2 at = falling->getPosition();
    const std::string clock = text(fruitGame->getUINode(), "shijian");
    game.step(3.0f);
    EXPECT_EQ(falling->getPosition(), at);
    EXPECT_EQ(text(fruitGame->getUINode(), "shijian"), clock);
    EXPECT_EQ(fruitGame->getFruits().size(), 1u) << "nothing new falls";
    game.tap("goon");
    game.step(0.5f);
    EXPECT_LT(falling->getPositionY(), at.y);
}

}  // namespace
}  // namespace velk::test
