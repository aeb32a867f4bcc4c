// The last moments of a whack-a-mole game: what its result shows is what reaches the coins. A
// mole struck just before the clock runs out would score after the result credited; a pause
// pressed between the end and the result, or while a struck bomb is about to end the game, must
// not lose the score; a saved count at the largest int stays there.
#include <gtest/gtest.h>

#include <climits>

#include "MiniGameSession.h"
#include "minigames/DaDiShuGameOverView.h"
#include "minigames/DaDiShuPauseView.h"
#include "minigames/DaDiShuView.h"
#include "minigames/DiShuView.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

constexpr long kMole = 1, kBomb = 0;  // the bomb draw: randomBelow(4) == 0
constexpr long kOne = 1, kTwo = 0;    // the second-mole draw: randomBelow(3) == 0
constexpr float kStruckScores = 0.3f, kBombEnds = 0.3f, kResultAfter = 0.1f, kRise = 0.2f;

class GameEnd : public MiniGameTest {
protected:
    std::shared_ptr<DaDiShuView> startWith(std::initializer_list<long> draws_) {
        draws.queue(draws_);
        choose("dadishu");
        auto whack = overlay<DaDiShuView>();
        EXPECT_TRUE(whack);
        return whack ? whack : DaDiShuView::create();
    }
    static std::shared_ptr<DiShuView> moleIn(const DaDiShuView& whack, int hole) {
        for (const auto& mole : whack.getMoles())
            if (mole->getDiShuPos() == hole) return mole;
        return nullptr;
    }
    void strike(const DiShuView& mole) { game.tapAt(GameHarness::centreOf(*mole.getChildByName("dishu"))); }
    static std::shared_ptr<DaDiShuGameOverView> resultOf(const DaDiShuView& whack) {
        for (const auto& child : whack.getChildren())
            if (auto result = std::dynamic_pointer_cast<DaDiShuGameOverView>(child)) return result;
        return nullptr;
    }
    // One mole in hole 5 struck and scored, and a bomb out in hole 7.
    std::shared_ptr<DaDiShuView> onePointAndABomb() {
        auto whack = startWith({4, kMole, kTwo, 6, kBomb});
        game.step(kRise);
        strike(*moleIn(*whack, 5));
        game.step(kStruckScores);
        EXPECT_EQ(whack->getScore(), 1);
        auto bomb = moleIn(*whack, 7);
        EXPECT_TRUE(bomb && bomb->getIsZhaDan());
        return whack;
    }
};

TEST_F(GameEnd, AMoleStruckInTheLastMomentScoresNeitherOnTheBoardNorInTheCoins) {
    VelkData::getInstance()->setCoinNum(4);
    auto whack = startWith({4, kMole, kOne});
    framesUntil(
        game, [&] { return whack->getTimeLeft() == 0; }, 61 * 60);
    // 0.9 s into the last second: a mole is up, and struck 0.1 s before the game ends.
    game.step(0.7f);
    int hole = 1;
    while (moleIn(*whack, hole)) ++hole;
    draws.queue({hole - 1, kMole});
    whack->onAddDiShu();
    game.step(kRise);
    ASSERT_FALSE(whack->getIsGameOver());
    strike(*moleIn(*whack, hole));
    game.step(0.15f);
    ASSERT_TRUE(whack->getIsGameOver());

    game.step(1.0f);
    auto result = resultOf(*whack);
    ASSERT_TRUE(result);
    EXPECT_EQ(whack->getScore(), 0) << "nothing scores after the end";
    EXPECT_EQ(text(whack->getUINode(), "score"), "0");
    EXPECT_EQ(text(result->getUINode(), "coin"), "0");
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 4);
}

TEST_F(GameEnd, APausePressedBetweenTheEndAndTheResultDoesNothing) {
    VelkData::getInstance()->setCoinNum(10);
    auto whack = onePointAndABomb();
    strike(*moleIn(*whack, 7));
    game.step(kBombEnds);
    ASSERT_TRUE(whack->getIsGameOver());
    game.tap("pause");
    EXPECT_EQ(count<DaDiShuPauseView>(*whack), 0u) << "a game that is over is not paused";
    game.step(kResultAfter);
    auto result = resultOf(*whack);
    ASSERT_TRUE(result);
    EXPECT_EQ(text(result->getUINode(), "coin"), "1");
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 11);
    EXPECT_EQ(game.savedInteger("coin"), 11);
}

TEST_F(GameEnd, AGameThatEndsUnderThePauseDialogCreditsItsScoreWhenClosed) {
    VelkData::getInstance()->setCoinNum(10);
    auto whack = onePointAndABomb();
    strike(*moleIn(*whack, 7));
    game.tap("pause");
    ASSERT_EQ(count<DaDiShuPauseView>(*whack), 1u);
    game.step(1.0f);  // the struck bomb ends the game under the dialog
    ASSERT_TRUE(whack->getIsGameOver());
    EXPECT_FALSE(resultOf(*whack)) << "the result waits for the paused game";

    game.tap("back");
    EXPECT_FALSE(whack->getParent());
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 11) << "the point is not lost";
    EXPECT_EQ(game.savedInteger("coin"), 11);
    game.step(1.0f);
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 11) << "and credited once";
}

TEST_F(GameEnd, CoinsAtTheLargestIntStayThereInsteadOfWrapping) {
    VelkData::getInstance()->setCoinNum(INT_MAX);
    auto whack = onePointAndABomb();
    strike(*moleIn(*whack, 7));
    game.step(kBombEnds + kResultAfter);
    ASSERT_TRUE(resultOf(*whack));
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 2147483647);
    EXPECT_EQ(game.savedInteger("coin"), 2147483647);
}

}  // namespace
}  // namespace velk::test
