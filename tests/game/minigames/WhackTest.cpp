// Whack-a-mole with a scripted draw: where moles come out and how many, a strike counting once,
// the spawner speeding up to its floor, a bomb ending the game, the clock, pause, and the result
// dialog crediting the coins once — also when the clock runs out just after a bomb was struck.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MiniGameSession.h"
#include "kit/VelkButtonLayer.h"
#include "minigames/DaDiShuGameOverView.h"
#include "minigames/DaDiShuPauseView.h"
#include "minigames/DaDiShuView.h"
#include "minigames/DiShuView.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

constexpr long kMole = 5, kBomb = 4;  // the bomb draw, lrand48() % 4 == 0: 4 is a bomb, 5 is not
constexpr long kOne = 1, kTwo = 0;    // the second-mole draw: randomBelow(3) == 0

class Whack : public MiniGameTest {
protected:
    // Starts a game whose first spawn is a mole (or bomb) in `hole`, and no second one.
    std::shared_ptr<DaDiShuView> start(int hole, long kind = kMole) {
        draws.queue({hole - 1, kind, kOne});
        choose("dadishu");
        auto whack = overlay<DaDiShuView>();
        EXPECT_TRUE(whack);
        EXPECT_EQ(draws.left(), 0u);
        return whack ? whack : DaDiShuView::create();
    }
    static std::shared_ptr<DiShuView> moleIn(const DaDiShuView& whack, int hole) {
        for (const auto& mole : whack.getMoles())
            if (mole->getDiShuPos() == hole) return mole;
        return nullptr;
    }
    // A free hole's number, for a spawn the test makes itself.
    static int freeHole(const DaDiShuView& whack) {
        for (int hole = 1; hole <= 10; ++hole)
            if (!moleIn(whack, hole)) return hole;
        return 0;
    }
    void strike(const DiShuView& mole) { game.tapAt(GameHarness::centreOf(*mole.getChildByName("dishu"))); }
    size_t inUi(const DaDiShuView& whack, const std::string& picture) const {
        size_t n = 0;
        for (const auto& child : whack.getUINode()->getChildren())
            if (auto s = std::dynamic_pointer_cast<eng::Sprite>(child)) n += s->getPictureName() == picture;
        return n;
    }
    size_t played(const std::string& sound) const {
        auto effects = game.sounds("effect");
        return static_cast<size_t>(std::count(effects.begin(), effects.end(), sound));
    }
    // The moles out are each alone in their own hole, at most ten.
    static void expectHolesSound(const DaDiShuView& whack) {
        std::set<int> holes;
        for (const auto& mole : whack.getMoles()) {
            holes.insert(mole->getDiShuPos());
            ASSERT_TRUE(mole->getParent());
            EXPECT_EQ(mole->getParent()->getName(), "dishu" + std::to_string(mole->getDiShuPos()));
            EXPECT_EQ(mole->getParent()->getChildrenCount(), 1u);
        }
        EXPECT_EQ(holes.size(), whack.getMoles().size()) << "two moles share a hole";
        EXPECT_LE(whack.getMoles().size(), 10u);
    }
};

TEST_F(Whack, AHoleThatIsTakenIsDrawnAgain) {
    auto whack = start(5);
    ASSERT_TRUE(moleIn(*whack, 5));
    draws.queue({4, 4, 7, kMole});
    whack->onAddDiShu();
    EXPECT_EQ(draws.left(), 0u);
    ASSERT_EQ(whack->getMoles().size(), 2u);
    EXPECT_EQ(whack->getMoles()[1]->getDiShuPos(), 8);
    expectHolesSound(*whack);
}

TEST_F(Whack, NeverMoreThanTenMolesNorTwoInOneHole) {
    auto whack = start(5);
    for (int spawn = 0; spawn < 15; ++spawn) whack->onAddDiShu();
    EXPECT_EQ(whack->getMoles().size(), 10u);
    expectHolesSound(*whack);

    // The rest of the game on its own spawner, nobody tapping.
    for (int frame = 0; frame < 61 * 60 && !whack->getIsGameOver(); ++frame) {
        game.frames(1);
        expectHolesSound(*whack);
        if (HasFailure()) return;
    }
}

TEST_F(Whack, SpawnsComeSoonerUntilEightTenthsOfASecond) {
    struct Case {
        float dt, next;
    };
    for (const Case& c : {Case{0, 0.8f}, Case{2.0f, 1.95f}, Case{1.0f, 0.95f}, Case{0.85f, 0.8f},
                          Case{0.8f, 0.8f}, Case{0.5f, 0.8f}})
        EXPECT_FLOAT_EQ(DaDiShuView::nextSpawnInterval(c.dt), c.next) << "after " << c.dt;

    // Played: the time between spawns falls from 2.0 s and then stays at 0.8 s.
    auto whack = start(5);
    // Held, so that no later mole can be made at the address of one that has gone.
    std::set<std::shared_ptr<DiShuView>> seen(whack->getMoles().begin(), whack->getMoles().end());
    std::vector<double> spawnTimes{game.time()};
    while (!whack->getIsGameOver() && game.time() < spawnTimes.front() + 58) {
        game.frames(1);
        bool spawned = false;
        for (const auto& mole : whack->getMoles()) spawned |= seen.insert(mole).second;
        if (spawned) spawnTimes.push_back(game.time());
    }
    ASSERT_GT(spawnTimes.size(), 40u);
    EXPECT_NEAR(spawnTimes[1] - spawnTimes[0], 2.0, 1.5 * GameHarness::kFrame);
    EXPECT_NEAR(spawnTimes[2] - spawnTimes[1], 1.95, 1.5 * GameHarness::kFrame);
    for (size_t i = 1; i < spawnTimes.size(); ++i)
        EXPECT_GE(spawnTimes[i] - spawnTimes[i - 1], 0.8 - 0.5 * GameHarness::kFrame) << "spawn " << i;
    EXPECT_NEAR(spawnTimes.back() - spawnTimes[spawnTimes.size() - 2], 0.8, 1.5 * GameHarness::kFrame);
}

TEST_F(Whack, AStruckMoleScoresOnceAfterAThirdOfASecond) {
    auto whack = start(5);
    game.step(0.2f);
    auto mole = moleIn(*whack, 5);
    ASSERT_TRUE(mole);
    const eng::Vec2 up = mole->getChildByName("dishu")->getPosition();
    strike(*mole);
    EXPECT_TRUE(mole->getIsDied());
    EXPECT_EQ(inUi(*whack, "minigame/dishu/dadishu1.png"), 1u) << "the hammer swings";
    EXPECT_EQ(inUi(*whack, "minigame/dishu/plus.png"), 1u) << "a +1 rises";
    EXPECT_EQ(whack->getScore(), 0) << "the point comes 0.3 s later";

    strike(*mole);
    EXPECT_EQ(inUi(*whack, "minigame/dishu/dadishu1.png"), 1u) << "a struck mole is not struck again";
    EXPECT_EQ(mole->getChildByName("dishu")->getPosition(), up) << "it stands still";
    game.step(0.3f);
    EXPECT_EQ(whack->getScore(), 1);
    EXPECT_EQ(text(whack->getUINode(), "score"), "1");
    EXPECT_EQ(played("minigame/dishu/dadishu.mp3"), 1u);
    EXPECT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0].rfind("minigame/dishu/jida.plist@", 0), 0u) << bursts()[0];

    strike(*mole);
    game.step(0.2f + 0.1f);  // the 0.2 s hop, then gone
    EXPECT_EQ(whack->getScore(), 1);
    EXPECT_FALSE(moleIn(*whack, 5)) << "gone after its little hop";
    EXPECT_FALSE(mole->getChildByName("dishu"));
    EXPECT_EQ(inUi(*whack, "minigame/dishu/dadishu1.png"), 0u) << "the hammer has gone";
}

TEST_F(Whack, AMoleNobodyStrikesGoesAfterItsTimeUp) {
    auto whack = start(5);
    auto mole = moleIn(*whack, 5);
    auto picture = mole->getChildByName("dishu");
    // Up 80 points in 0.2 s, 1.2 s up there, down again in 0.2 s: gone 1.6 s after it came out.
    game.step(0.2f);
    EXPECT_NEAR(picture->getPositionY(), 80.0f, 0.5f) << "up at 0.2 s";
    game.step(1.2f - GameHarness::kFrame);
    EXPECT_NEAR(picture->getPositionY(), 80.0f, 0.5f) << "still up a frame before 1.4 s";
    game.step(0.2f);
    EXPECT_LT(picture->getPositionY(), 80.0f) << "going down after 1.4 s";
    EXPECT_TRUE(moleIn(*whack, 5)) << "still out a frame before 1.6 s";
    game.frames(1);
    EXPECT_FALSE(moleIn(*whack, 5)) << "gone at 1.6 s";
    EXPECT_FALSE(mole->getChildByName("dishu"));
    EXPECT_EQ(whack->getScore(), 0);
}

// One mole hit, then a bomb: the game ends 0.3 s after the bomb, the result 0.1 s after that.
TEST_F(Whack, ABombEndsTheGameAndTheScoreReachesTheCoins) {
    VelkData::getInstance()->setCoinNum(5);
    draws.queue({4, kMole, kTwo, 6, kBomb});
    choose("dadishu");
    auto whack = overlay<DaDiShuView>();
    ASSERT_TRUE(whack);
    game.step(0.2f);
    strike(*moleIn(*whack, 5));
    game.step(0.3f);
    ASSERT_EQ(whack->getScore(), 1);
    const std::string clock = text(whack->getUINode(), "shijian");

    auto bomb = moleIn(*whack, 7);
    ASSERT_TRUE(bomb && bomb->getIsZhaDan());
    game.clearSounds();
    const size_t popUps = inUi(*whack, "minigame/dishu/plus.png");
    strike(*bomb);
    EXPECT_EQ(inUi(*whack, "minigame/dishu/plus.png"), popUps) << "no +1 for a bomb";
    EXPECT_FALSE(whack->getIsGameOver());
    // The tap strikes on its first frame and lasts two: the game ends 0.3 s after the strike.
    game.step(0.3f - 2 * GameHarness::kFrame);
    EXPECT_FALSE(whack->getIsGameOver()) << "a frame before 0.3 s";
    game.frames(1);
    EXPECT_TRUE(whack->getIsGameOver()) << "at 0.3 s";
    EXPECT_EQ(played("minigame/dishu/zhadan.mp3"), 1u);
    const auto shown = bursts();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& b) {
        return b.rfind("minigame/dishu/baozha.plist@", 0) == 0;
    }));
    game.step(0.1f - GameHarness::kFrame);
    EXPECT_EQ(count<DaDiShuGameOverView>(*whack), 0u) << "the result waits 0.1 s";
    game.frames(1);
    auto result = std::dynamic_pointer_cast<DaDiShuGameOverView>(whack->getChildren().back());
    ASSERT_TRUE(result);
    EXPECT_EQ(text(result->getUINode(), "score"), "1");
    EXPECT_EQ(text(result->getUINode(), "coin"), "1");
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 6);
    EXPECT_EQ(game.savedInteger("coin"), 6) << "saved at once";

    game.step(3.0f);
    EXPECT_EQ(text(whack->getUINode(), "shijian"), clock) << "the clock has stopped";
    EXPECT_EQ(played("minigame/dishu/guoguan.mp3"), 0u);
    EXPECT_EQ(count<DaDiShuGameOverView>(*whack), 1u);
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 6);
}

// At the end every mole stays where it is: one up stays up past its 1.2 s, one rising stops part
// way, neither goes back into its hole, and a tap strikes none.
TEST_F(Whack, MolesStopWhereTheyAreWhenTheGameEnds) {
    draws.queue({4, kMole, kTwo, 6, kBomb});
    choose("dadishu");
    auto whack = overlay<DaDiShuView>();
    ASSERT_TRUE(whack);
    game.step(0.2f);
    auto up = moleIn(*whack, 5);
    ASSERT_TRUE(up && !up->getIsZhaDan());
    strike(*moleIn(*whack, 7));
    // A mole comes out 0.1 s before the end the bomb brings 0.3 s after the strike.
    game.step(0.2f - 2 * GameHarness::kFrame);
    const int hole = freeHole(*whack);
    draws.queue({hole - 1, kMole});
    whack->onAddDiShu();
    auto rising = moleIn(*whack, hole);
    ASSERT_TRUE(rising);
    game.step(0.1f + GameHarness::kFrame);
    ASSERT_TRUE(whack->getIsGameOver());
    // Nor is one struck any more, in the 0.1 s before the result covers the game either.
    const int score = whack->getScore();
    strike(*up);
    EXPECT_FALSE(up->getIsDied());
    EXPECT_EQ(inUi(*whack, "minigame/dishu/dadishu1.png"), 0u) << "no hammer";
    auto upPicture = up->getChildByName("dishu"), risingPicture = rising->getChildByName("dishu");
    ASSERT_TRUE(upPicture && risingPicture);
    const float upY = upPicture->getPositionY(), risingY = risingPicture->getPositionY();
    EXPECT_NEAR(upY, 80.0f, 0.5f);
    EXPECT_GT(risingY, 0.0f);
    EXPECT_LT(risingY, 80.0f) << "part way up its 80 points";

    game.step(3.0f);
    EXPECT_EQ(upPicture->getPositionY(), upY) << "the mole that was up stays up";
    EXPECT_EQ(risingPicture->getPositionY(), risingY) << "the rising mole stays where it stopped";
    EXPECT_EQ(up->getChildByName("dishu"), upPicture);
    EXPECT_EQ(rising->getChildByName("dishu"), risingPicture);
    EXPECT_TRUE(moleIn(*whack, 5) && moleIn(*whack, hole)) << "no mole went home";
    EXPECT_EQ(whack->getScore(), score);
}

// The clock running out in the 0.3 s between striking a bomb and the end it brings: the game
// still ends once, with one result and one credit.
TEST_F(Whack, TheClockRunningOutJustAfterABombEndsTheGameOnce) {
    auto whack = start(5);
    game.step(0.2f);
    strike(*moleIn(*whack, 5));
    framesUntil(
        game, [&] { return whack->getTimeLeft() == 0; }, 61 * 60);
    ASSERT_EQ(text(whack->getUINode(), "shijian"), "00:00");
    ASSERT_EQ(whack->getScore(), 1);

    // The last second: a bomb comes out and is struck 0.1 s before the clock's last tick.
    game.step(0.6f);
    const int hole = freeHole(*whack);
    draws.queue({hole - 1, kBomb});
    whack->onAddDiShu();
    game.step(0.2f);
    game.clearSounds();
    strike(*moleIn(*whack, hole));
    game.step(0.2f);
    EXPECT_TRUE(whack->getIsGameOver()) << "the clock ran out first";
    EXPECT_EQ(played("minigame/dishu/guoguan.mp3"), 1u);

    game.step(1.0f);
    EXPECT_EQ(count<DaDiShuGameOverView>(*whack), 1u) << "one result dialog";
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 1) << "the score is credited once";
    EXPECT_EQ(game.savedInteger("coin"), 1);
}

TEST_F(Whack, TheClockShowsAMinuteAndEndsTheGameASecondAfterZero) {
    auto whack = start(5);
    EXPECT_EQ(text(whack->getUINode(), "shijian"), "01:00");
    game.step(1.0f);
    EXPECT_EQ(text(whack->getUINode(), "shijian"), "00:59");
    game.step(50.0f);
    EXPECT_EQ(text(whack->getUINode(), "shijian"), "00:09");
    game.step(9.0f);
    EXPECT_EQ(text(whack->getUINode(), "shijian"), "00:00");
    EXPECT_FALSE(whack->getIsGameOver());
    game.step(1.0f);
    EXPECT_TRUE(whack->getIsGameOver());
    EXPECT_EQ(played("minigame/dishu/guoguan.mp3"), 1u);
    game.step(0.1f - GameHarness::kFrame);
    EXPECT_EQ(count<DaDiShuGameOverView>(*whack), 0u) << "the result waits 0.1 s";
    game.frames(1);
    ASSERT_EQ(count<DaDiShuGameOverView>(*whack), 1u);

    // "again": a fresh game in the same place, from 60 s and no points.
    game.tap("again");
    EXPECT_FALSE(whack->getParent());
    auto fresh = overlay<DaDiShuView>();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, whack);
    EXPECT_EQ(fresh->getScore(), 0);
    EXPECT_EQ(fresh->getTimeLeft(), 60);
    EXPECT_EQ(text(fresh->getUINode(), "shijian"), "01:00");
    EXPECT_FALSE(VelkButtonLayer::getInstance()->isVisible());
    game.step(1.0f);
    EXPECT_EQ(text(fresh->getUINode(), "shijian"), "00:59");
}

TEST_F(Whack, PauseHoldsTheClockAndTheMoles) {
    auto whack = start(5);
    game.step(0.1f);
    auto mole = moleIn(*whack, 5);
    auto picture = mole->getChildByName("dishu");
    game.tap("pause");
    const eng::Vec2 at = picture->getPosition();
    ASSERT_EQ(count<DaDiShuPauseView>(*whack), 1u);
    const std::string clock = text(whack->getUINode(), "shijian");
    const size_t moles = whack->getMoles().size();
    game.step(5.0f);
    EXPECT_EQ(text(whack->getUINode(), "shijian"), clock);
    EXPECT_EQ(picture->getPosition(), at);
    EXPECT_EQ(whack->getMoles().size(), moles);
    game.tapAt(GameHarness::centreOf(*picture));
    EXPECT_FALSE(mole->getIsDied()) << "the dialog takes every touch";

    game.tap("goon");
    EXPECT_EQ(count<DaDiShuPauseView>(*whack), 0u);
    game.step(1.0f);
    EXPECT_NE(text(whack->getUINode(), "shijian"), clock);
    EXPECT_NE(picture->getPosition(), at);

    game.tap("pause");
    game.tap("back");
    EXPECT_FALSE(whack->getParent());
    EXPECT_TRUE(VelkButtonLayer::getInstance()->isVisible());
    EXPECT_TRUE(inScene(SCENE_MAP));
    EXPECT_EQ(VelkData::getInstance()->getCoinNum(), 0) << "no result, no coins";
}

}  // namespace
}  // namespace velk::test
