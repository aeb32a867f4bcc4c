// The feeding scene's own rules: what it sets up, the blinking, taking the bowl, the two meals
// with their mouth names, pictures, crumbs and what they leave, the bowl flying home, and
// letting go of the bowl while the cat eats (it stays at the mouth, and can be taken again).
#include "PlaySession.h"
#include "render/Texture.h"
#include "services/sound/VelkSoundManager.h"

namespace velk::test {
namespace {

// The picture a sprite shows, as the game names it (the texture's name may carry the asset root).
std::string picture(const eng::NodePtr& node) {
    auto sprite = std::dynamic_pointer_cast<eng::Sprite>(node);
    if (!sprite || !sprite->getTexture()) return "(no picture)";
    const std::string& name = sprite->getTexture()->name();
    for (const char* folder : {"1hl/", "2HD/"})
        if (auto at = name.rfind(folder); at != std::string::npos) return name.substr(at);
    return name;
}

TEST(PlayMealTest, TheRoomStartsWithAGreyEmptyBowlAndOpensTheMapOnce) {
    PlaySession play;
    EXPECT_EQ(play.room("wan")->getColor(), kGrey);
    for (const char* hidden : {"wan/maoliang/maoliang2", "wan/shui/shui2", "maolian", "qiu",
                               "canzha/caizhan2", "shuidi/shuidi3", "shuizi", "canzha_0"})
        EXPECT_EQ(play.room(hidden)->getOpacity(), 1) << hidden;
    EXPECT_FALSE(play.room("tishi")->isVisible());
    EXPECT_EQ(play.scene()->getBowlHome(), play.room("wan")->getPosition());
    auto* data = VelkData::getInstance();
    EXPECT_TRUE(data->getMapPlay());
    EXPECT_TRUE(data->getMapPlayFirst());

    // A second visit in the same run leaves the first-visit flag as the map left it.
    data->setMapPlayFirst(false);
    changeScene("SCENE_PLAY");
    play.game.step(1.2f);
    EXPECT_FALSE(data->getMapPlayFirst());
}

TEST(PlayMealTest, TheCatShowsItsOwnCoatAndBlinksEveryTwoAndATenthSeconds) {
    GameHarness game;
    VelkData::getInstance()->setCatType(3);
    changeScene("SCENE_PLAY");
    game.step(0.9f);
    for (int guard = 0; guard < 30 && !PlayView::PlayViewInstance.lock(); ++guard) game.frames(1);
    auto ui = PlayView::PlayViewInstance.lock()->getUINode();
    EXPECT_EQ(picture(eng::child(ui, "mao")), "1hl/MAO/mao_3.png");
    EXPECT_EQ(picture(eng::child(ui, "maowei")), "1hl/MAO/maowei3.png");
    auto closed = eng::child(ui, "biyan"), open = eng::child(ui, "yanjing");
    game.step(1.95f);
    EXPECT_FALSE(closed->isVisible());
    EXPECT_TRUE(open->isVisible());
    game.step(0.1f);
    EXPECT_TRUE(closed->isVisible());
    EXPECT_FALSE(open->isVisible());
    game.step(0.1f);
    EXPECT_FALSE(closed->isVisible());
    EXPECT_TRUE(open->isVisible());
}

TEST(PlayMealTest, OnlyAPlacedBowlWithSomethingInItCanBeTaken) {
    PlaySession play;
    play.game.touchDown(GameHarness::centreOf(*play.room("wan")));
    play.game.frames(1);
    EXPECT_EQ(play.scene()->getClickNode(), nullptr) << "the grey bowl";
    play.game.touchUp(GameHarness::centreOf(*play.room("wan")));
    play.game.frames(1);

    play.placeBowl();
    play.game.touchDown(GameHarness::centreOf(*play.room("wan")));
    play.game.frames(1);
    EXPECT_EQ(play.scene()->getClickNode(), nullptr) << "placed but empty";
    play.game.touchUp(GameHarness::centreOf(*play.room("wan")));
    play.game.frames(1);

    play.pourFood();
    EXPECT_GT(play.room("tishi")->getNumberOfRunningActions(), 0u)
        << "the hand shows where to carry the bowl";
    play.game.touchDown(GameHarness::centreOf(*play.room("wan")));
    play.game.frames(1);
    EXPECT_EQ(play.scene()->getClickNode(), play.room("wan"));
    EXPECT_FALSE(play.room("tishi")->isVisible()) << "taking the bowl puts the hand away";
}

TEST(PlayMealTest, ABowlLetGoAwayFromTheMouthFliesHomeAndCannotBeCaughtOnTheWay) {
    PlaySession play;
    play.placeBowl();
    play.pourFood();
    auto bowl = play.room("wan");
    eng::Vec2 home = play.scene()->getBowlHome();
    play.pickUp(bowl);  // pressed, then carried 100 pixels up
    play.moveTo(GameHarness::centreOf(*bowl) + eng::Vec2{120, 0});
    EXPECT_NE(bowl->getPosition(), home);
    play.drop();
    play.game.frames(2);
    play.game.touchDown(GameHarness::centreOf(*bowl));
    play.game.frames(1);
    play.game.touchUp(GameHarness::centreOf(*bowl));
    play.game.frames(1);
    EXPECT_EQ(play.scene()->getClickNode(), bowl) << "still flying home";
    // The flight takes 0.5 s from the lift; four frames of it have gone.
    play.game.step(0.5f - 5 * GameHarness::kFrame);
    EXPECT_NE(bowl->getPosition(), home) << "a frame before 0.5 s";
    EXPECT_EQ(play.scene()->getClickNode(), bowl);
    play.game.frames(1);
    EXPECT_EQ(bowl->getPosition(), home);
    EXPECT_EQ(play.scene()->getClickNode(), nullptr);
}

// The system may take a touch away; the bowl must not stay held for good.
TEST(PlayMealTest, ACancelledTouchSendsTheBowlHomeAndFreesIt) {
    PlaySession play;
    play.placeBowl();
    play.pourFood();
    auto bowl = play.room("wan");
    play.pickUp(bowl);
    ASSERT_EQ(play.scene()->getClickNode(), bowl);
    eng::Director::instance().touchCancelled(0, play.finger);
    play.game.step(0.6f);
    EXPECT_EQ(bowl->getPosition(), play.scene()->getBowlHome());
    EXPECT_EQ(play.scene()->getClickNode(), nullptr);
}

TEST(PlayMealTest, EatingTakesTwoBitesAndLeavesCrumbsAndAnEmptyBowl) {
    PlaySession play;
    play.placeBowl();
    play.pourFood();
    auto food = play.level("maoliang");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->getScale(), 1.0f);
    play.game.clearSounds();
    play.carryBowlToMouth();
    auto mouth = play.scene()->getMouth();
    ASSERT_TRUE(play.scene()->isAtMeal());
    EXPECT_EQ(mouth->getName(), "chi");
    EXPECT_EQ(play.room("wan")->getPosition(), play.room("wan_")->getPosition());
    EXPECT_EQ(play.game.sounds("effect"), std::vector<std::string>{"pengzhuang.mp3"});

    play.game.step(0.3f);  // the first bite has begun
    EXPECT_EQ(picture(mouth), "1hl/1/ZUI2.png");
    EXPECT_EQ(play.room("canzha/caizhan6")->getOpacity(), 255) << "crumbs show during the bite";
    EXPECT_EQ(VelkSoundManager::getInstance()->getLoopEffects().size(), 1u);
    play.game.step(0.6f);
    EXPECT_FLOAT_EQ(food->getScale(), 0.5f);
    EXPECT_LT(play.room("canzha/caizhan2")->getPosition().y, 40.0f) << "a crumb falls into the bowl";
    play.game.step(1.4f);  // the first bite's end
    EXPECT_EQ(picture(mouth), "1hl/1/ZUI1.png");
    EXPECT_EQ(mouth->getName(), "chi") << "half a bowl left";
    EXPECT_TRUE(VelkSoundManager::getInstance()->getLoopEffects().empty());

    play.game.step(2.3f);  // 4.4 s in all
    EXPECT_EQ(food->getScale(), 0.0f);
    EXPECT_EQ(mouth->getName(), "ZUI1");
    EXPECT_EQ(picture(mouth), "1hl/1/ZUI5.png");
    play.game.step(0.6f);
    EXPECT_EQ(play.room("wan")->getPosition(), (eng::Vec2{315.5f, 239.5f}));
    EXPECT_EQ(play.room("wan")->getOpacity(), 255) << "an eaten-up bowl stays in sight";
    EXPECT_EQ(play.room("canzha_0")->getOpacity(), 255);
    EXPECT_EQ(play.room("shuizi")->getOpacity(), 1);
}

TEST(PlayMealTest, DrinkingLapsTwiceLeavesAStainAndPutsTheBowlAway) {
    PlaySession play;
    play.placeBowl();
    play.turnTo(kWaterPage);
    play.pourWater();
    ASSERT_EQ(play.level("shui")->getScale(), 1.0f);
    play.carryBowlToMouth();
    auto mouth = play.scene()->getMouth();
    ASSERT_EQ(mouth->getName(), "he");
    EXPECT_EQ(picture(mouth), "1hl/1/ZUI3.png");
    play.game.step(2.3f);  // the first sip is over
    EXPECT_EQ(picture(mouth), "1hl/1/ZUI3.png");
    EXPECT_GT(play.room("shuizi")->getOpacity(), 1) << "a stain after every sip";
    play.game.step(3.2f);
    EXPECT_EQ(mouth->getName(), "ZUI1");
    EXPECT_EQ(picture(mouth), "1hl/1/ZUI5.png");
    EXPECT_EQ(play.room("wan")->getOpacity(), 1) << "the drunk-up bowl fades out";
    EXPECT_EQ(play.room("canzha_0")->getOpacity(), 1);
}

// During a bite the crumbs (or, during a sip, the drops) fall one after another: each waits its
// own delay, then over 1.0 s moves straight down to y 0 while fading out, then jumps back to where
// it was. Timed from the frame the bite shows its crumbs, to within a frame.
struct FallingCase {
    const char* name;
    float delay;
};
void expectFalls(PlaySession& play, const std::string& group, std::vector<FallingCase> cases) {
    constexpr float kFallSeconds = 1.0f;
    auto shown = play.room(group + "/" + cases.front().name);
    for (int i = 0; i < 120 && shown->getOpacity() != 255; ++i) play.game.frames(1);
    ASSERT_EQ(shown->getOpacity(), 255) << "the bite shows its " << group;
    struct Track {
        eng::NodePtr node;
        eng::Vec2 from;
        int left = -1, back = -1;
        float yHalfway = -1;
    };
    std::vector<Track> tracks;
    for (const FallingCase& c : cases) {
        auto node = play.room(group + "/" + c.name);
        tracks.push_back({node, node->getPosition()});
    }
    for (int frame = 1; frame <= 150; ++frame) {
        play.game.frames(1);
        for (size_t i = 0; i < tracks.size(); ++i) {
            Track& t = tracks[i];
            eng::Vec2 at = t.node->getPosition();
            EXPECT_FLOAT_EQ(at.x, t.from.x) << cases[i].name << " falls straight down";
            if (t.left < 0 && at != t.from) t.left = frame;
            if (t.left >= 0 && t.back < 0 && at == t.from) t.back = frame;
            if (t.left >= 0 && frame == t.left + 30) t.yHalfway = at.y;
        }
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Track& t = tracks[i];
        SCOPED_TRACE(cases[i].name);
        float left = static_cast<float>(t.left) * GameHarness::kFrame;
        float fell = static_cast<float>(t.back - t.left) * GameHarness::kFrame;
        EXPECT_NEAR(left, cases[i].delay, 1.5f * GameHarness::kFrame);
        EXPECT_NEAR(fell, kFallSeconds, 1.5f * GameHarness::kFrame);
        EXPECT_NEAR(t.yHalfway, t.from.y / 2, std::abs(t.from.y) * 0.05f + 1) << "half way down after 0.5 s";
    }
}

TEST(PlayMealTest, CrumbsOfABiteAndDropsOfASipFallOneAfterAnotherForASecond) {
    {
        PlaySession play;
        play.placeBowl();
        play.pourFood();
        play.carryBowlToMouth();
        expectFalls(play, "canzha",
                    {{"caizhan2", 0.2f}, {"caizhan4", 0.6f}, {"caizhan5", 0.8f}, {"caizhan6", 1.0f}});
    }
    {
        PlaySession play;
        play.placeBowl();
        play.turnTo(kWaterPage);
        play.pourWater();
        play.carryBowlToMouth();
        expectFalls(play, "shuidi",
                    {{"shuidi2", 0.2f}, {"shuidi3", 0.4f}, {"shuidi4", 0.6f}, {"shuidi5", 0.8f}});
    }
}

TEST(PlayMealTest, ABiteNeverTakesTheFoodBelowNothing) {
    PlaySession play;
    play.placeBowl();
    play.pourFood();
    play.carryBowlToMouth();
    play.game.step(2.3f);  // the first bite is over
    auto food = play.level("maoliang");
    food->setScale(0.3f);  // as if food had been poured again mid-meal
    play.game.step(1.0f);
    EXPECT_EQ(food->getScale(), 0.0f);
}

TEST(PlayMealTest, FoodWinsWhenTheBowlHoldsBoth) {
    PlaySession play;
    play.placeBowl();
    play.turnTo(kWaterPage);
    play.pourWater();
    // The food level poured as the water page lies open, as if both were in.
    auto food = play.level("maoliang");
    food->setOpacity(255);
    food->setScale(1.0f);
    play.carryBowlToMouth();
    EXPECT_EQ(play.scene()->getMouth()->getName(), "chi");
}

TEST(PlayMealTest, HalfABowlDoesNotStartANewMeal) {
    PlaySession play;
    play.placeBowl();
    play.pourFood();
    play.level("maoliang")->setScale(0.5f);
    play.carryBowlToMouth();
    EXPECT_FALSE(play.scene()->isAtMeal());
    EXPECT_EQ(play.scene()->getClickNode(), play.room("wan")) << "the bowl is still carried";
}

TEST(PlayMealTest, LettingGoDuringTheMealLeavesTheBowlAtTheMouthAndFreeToTakeAgain) {
    PlaySession play;
    play.placeBowl();
    play.pourFood();
    play.carryBowlToMouth();
    ASSERT_TRUE(play.scene()->isAtMeal());
    eng::Vec2 atMouth = play.room("wan_")->getPosition();
    play.drop();
    EXPECT_EQ(play.scene()->getClickNode(), nullptr);

    // Taken again mid-meal, moved and let go: it stays for the meal.
    play.game.step(1.0f);
    auto bowl = play.room("wan");
    play.pickUp(bowl);
    EXPECT_EQ(play.scene()->getClickNode(), bowl);
    play.moveTo(GameHarness::centreOf(*bowl) - eng::Vec2{0, 200});
    play.drop();
    EXPECT_EQ(bowl->getPosition(), atMouth);
    EXPECT_EQ(play.scene()->getClickNode(), nullptr);

    play.game.step(4.0f);
    ASSERT_FALSE(play.scene()->isAtMeal());
    play.pourFood();
    play.carryBowlToMouth();
    EXPECT_TRUE(play.scene()->isAtMeal()) << "after the meal the bowl is filled and carried again";
}

TEST(PlayMealTest, LettingGoWhileTheCatDrinksLeavesTheBowlAtTheMouthToo) {
    PlaySession play;
    play.placeBowl();
    play.turnTo(kWaterPage);
    play.pourWater();
    play.carryBowlToMouth();
    ASSERT_EQ(play.scene()->getMouth()->getName(), "he");
    play.drop();
    play.game.step(1.0f);
    EXPECT_EQ(play.room("wan")->getPosition(), play.room("wan_")->getPosition());
    EXPECT_EQ(play.scene()->getClickNode(), nullptr);
}

TEST(PlayMealTest, AMealWhoseBowlIsPutAwayStillGivesTheMouthItsNameBack) {
    PlaySession play;
    play.placeBowl();
    play.pourFood();
    play.carryBowlToMouth();
    play.drop();
    play.game.step(1.0f);
    play.turnTo(2);  // the page change hides the half-eaten food
    play.game.step(4.0f);
    EXPECT_FALSE(play.scene()->isAtMeal());
    EXPECT_EQ(play.scene()->getMouth()->getName(), "ZUI1");
    EXPECT_NE(eng::findChild(play.scene()->getUINode(), "ZUI1"), nullptr);
}

}  // namespace
}  // namespace velk::test
