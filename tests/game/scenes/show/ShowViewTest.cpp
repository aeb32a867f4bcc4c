// The show as it opens: the cat of the spa in every stored dress-up choice (headwear left off),
// the made-up face in its face box, eight balloons in two rows, a star burst every 3 s, the cheer;
// and the cat dragged and mirrored by the finger.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShowSession.h"
#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "nodes/ParticleSystem.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "state/RandomDraw.h"

namespace velk::test {
namespace {

std::string pictureOf(const eng::NodePtr& node) {
    auto sprite = std::dynamic_pointer_cast<eng::Sprite>(node);
    return sprite ? sprite->getPictureName() : "(not a sprite)";
}

// The pictures of a holder's children, in order.
std::vector<std::string> worn(const ShowSession& show, const std::string& holder) {
    std::vector<std::string> out;
    for (const auto& child : show.game.node("cat/" + holder)->getChildren()) out.push_back(pictureOf(child));
    return out;
}

std::vector<std::shared_ptr<eng::ParticleSystem>> particles(const std::string& file) {
    std::vector<std::shared_ptr<eng::ParticleSystem>> out;
    for (const auto& child : VelkEffectLayer::getInstance()->getChildren())
        if (auto p = std::dynamic_pointer_cast<eng::ParticleSystem>(child); p && p->getFileName() == file)
            out.push_back(p);
    return out;
}

std::vector<eng::NodePtr> balloons(const ShowSession& show) {
    std::vector<eng::NodePtr> out;
    for (const auto& child : show.view()->getChildren())
        if (pictureOf(child).starts_with("common/qiu")) out.push_back(child);
    return out;
}

TEST(Show, WithNothingChosenTheCatWearsTheLayoutsOwnLookAndTheShowStillRuns) {
    ShowSession show({}, [](VelkData& data) { data.setCatType(2); });
    auto& game = show.game;
    EXPECT_EQ(pictureOf(game.node("cat/shen")), "1hl/MAO/maoshen2.png");
    EXPECT_EQ(pictureOf(game.node("cat/maowei")), "1hl/MAO/maowei2.png");
    for (const char* holder : {"shoe", "earring", "neck", "hair", "dress"})
        EXPECT_EQ(worn(show, holder), std::vector<std::string>{}) << holder;
    EXPECT_EQ(pictureOf(game.node("cat/dress_")), "touming.png");
    EXPECT_EQ(pictureOf(game.node("cat/wanju")), "touming.png");
    EXPECT_EQ(pictureOf(game.node("cat/face/lian")), "4/lian2.png") << "no snapshot: this cat's own face";
    EXPECT_TRUE(particles("sanhua.plist").empty()) << "no toy, no sparkle";
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"hecai.mp3"});
    EXPECT_EQ(balloons(show).size(), 8u);
    EXPECT_EQ(particles("daxing.plist").size(), 1u) << "the first star burst at once";
}

TEST(Show, EveryStoredChoiceIsWornWithItsPictureAndHeadwearStaysOff) {
    struct Case {
        int dress;
        const char* back;
    };
    for (const Case& c : {Case{4, "4/2/YIFU_HOU4.png"}, Case{3, "4/2/YIFU_HOU3.png"},
                          Case{8, "4/2/YIFU_HOU8.png"}, Case{2, "touming.png"}, Case{10, "touming.png"}}) {
        SCOPED_TRACE(c.dress);
        const std::string dress = "4/2/YIFU" + std::to_string(c.dress) + ".png";
        ShowSession show({}, [&](VelkData& data) {
            data.setXieZi(3);
            data.setErHuan(2);
            data.setXiangLian(5);
            data.setTouFa(6);
            data.setLianYiQun(c.dress);
            data.setShouChi(7);
            data.setTouShi(4);
        });
        auto& game = show.game;
        EXPECT_EQ(worn(show, "shoe"), std::vector<std::string>{"4/2/xie3.png"});
        EXPECT_EQ(worn(show, "earring"), std::vector<std::string>{"4/2/ershi2.png"});
        EXPECT_EQ(worn(show, "neck"), std::vector<std::string>{"4/2/xiangquan5.png"});
        EXPECT_EQ(worn(show, "hair"), std::vector<std::string>{"4/2/toufa6.png"});
        EXPECT_EQ(worn(show, "dress"), std::vector<std::string>{dress});
        EXPECT_EQ(pictureOf(game.node("cat/dress_")), c.back);
        EXPECT_EQ(pictureOf(game.node("cat/wanju")), "4/2/wanju7.png");
        EXPECT_EQ(game.find("toushi"), nullptr) << "the show has no headwear slot";

        // The toy sparkles where the paw holds it, with the chime, as the scene opens.
        auto sparkles = particles("sanhua.plist");
        ASSERT_EQ(sparkles.size(), 1u);
        auto toy = game.node("cat/wanju");
        EXPECT_NEAR(sparkles[0]->getPosition().x, toy->getParent()->convertToWorldSpace(toy->getPosition()).x,
                    0.5);
        auto effects = game.sounds("effect");
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "lingling.mp3"), 1);
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "hecai.mp3"), 1);
    }
}

TEST(Show, AHairPieceBelowZeroIsNotWorn) {
    ShowSession show({}, [](VelkData& data) { data.setTouFa(-1); });
    EXPECT_EQ(worn(show, "hair"), std::vector<std::string>{});
}

TEST(Show, TheMadeUpFaceFillsTheFaceBox) {
    GameHarness game;
    auto snapshot = eng::RenderTexture::create(768, 1024);
    ASSERT_TRUE(snapshot);
    snapshot->setContentSize({200, 100});
    VelkData::getInstance()->setSaveFace(snapshot);
    VelkScreenManager::getInstance()->changeScene(SCENE_SHOW);
    game.step(1.0f);

    auto face = game.node("cat/face");
    ASSERT_EQ(face->getChildren().size(), 1u) << "the cat's own face gave way";
    EXPECT_EQ(face->getChildren().front(), snapshot);
    const auto box = face->getContentSize();
    EXPECT_FLOAT_EQ(snapshot->getScaleX(), box.width / 200);
    EXPECT_FLOAT_EQ(snapshot->getScaleY(), box.height / 100);
    EXPECT_EQ(snapshot->getPosition(), (eng::Vec2{box.width / 2, box.height / 2}));
}

TEST(Show, BalloonsRiseInTwoRowsOfFourFromAFifthOfTheWidthToFourFifths) {
    for (eng::Size window : {eng::Size{768, 1024}, eng::Size{1080, 1920}}) {
        SCOPED_TRACE(window.width);
        // Every draw answers 0: each balloon rises in exactly 1.0 s.
        RandomSource::set([] { return 0L; });
        ShowSession show({.window = window});
        auto rising = balloons(show);
        ASSERT_EQ(rising.size(), 8u);
        const char* pictures[] = {"common/qiu1.png", "common/qiu2.png", "common/qiu3.png", "common/qiu4.png"};
        for (size_t i = 0; i < rising.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pictureOf(rising[i]), pictures[i % 4]);
            EXPECT_FLOAT_EQ(rising[i]->getPosition().x, window.width / 5 * static_cast<float>(i % 4 + 1));
            EXPECT_FLOAT_EQ(rising[i]->getScaleX(), 2 * fit::smallScale());
            const float half = rising[i]->getContentSize().height * 0.5f * rising[i]->getScaleY();
            // The first row has risen 1/60 s's worth since the view came on stage; the second waits.
            EXPECT_LT(rising[i]->getPosition().y, -half + (i < 4 ? 0.05f * window.height : 0.001f));
        }
        show.game.step(1.0f);
        EXPECT_EQ(balloons(show).size(), 4u) << "the first row has reached the top and gone";
        for (const auto& b : balloons(show)) EXPECT_GT(b->getPosition().y, 0);
        show.game.step(0.8f);
        EXPECT_EQ(balloons(show).size(), 0u);
        RandomSource::reset();
    }
}

TEST(Show, EachRiseTakesTheDrawnTimeFromOneToTwoPointNineSeconds) {
    // Draws for the two bursts' points come first; then one per balloon: 19 -> 2.9 s.
    RandomSource::set([] { return 19L; });
    ShowSession show;
    show.game.step(2.85f);
    EXPECT_EQ(balloons(show).size(), 8u);
    show.game.step(0.1f);
    EXPECT_EQ(balloons(show).size(), 4u) << "the first row at 2.9 s";
    RandomSource::reset();
}

TEST(Show, AStarBurstGoesOffEveryThreeSecondsSomewhereOnScreen) {
    long next = 0;
    RandomSource::set([&] { return next += 7001; });
    ShowSession show({.window = {1080, 1920}});
    auto first = particles("daxing.plist");
    ASSERT_EQ(first.size(), 1u);
    show.game.step(2.9f);
    EXPECT_EQ(particles("daxing.plist").size(), 1u);
    show.game.step(0.15f);
    auto bursts = particles("daxing.plist");
    ASSERT_EQ(bursts.size(), 2u);
    for (const auto& burst : bursts) {
        const auto at = burst->getPosition();
        EXPECT_GE(at.x, 0);
        EXPECT_LT(at.x, 1080);
        EXPECT_GE(at.y, 0);
        EXPECT_LT(at.y, 1920);
        EXPECT_EQ(at.x, static_cast<int>(at.x)) << "a whole pixel";
    }
    EXPECT_NE(bursts[0]->getPosition(), bursts[1]->getPosition());
    RandomSource::reset();
}

TEST(Show, ATapOnTheCatMirrorsItAndALongerMoveOnlyDragsIt) {
    ShowSession show;
    auto& game = show.game;
    auto cat = game.node("cat");
    const float facing = cat->getScaleX();

    struct Case {
        eng::Vec2 move;
        bool mirrors;
    };
    const Case cases[] = {{{10, 0}, true},  {{0, -10}, true}, {{-10, 10}, true},
                          {{11, 0}, false}, {{0, 11}, false}, {{-11, -3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << ", " << c.move.y);
        const float before = cat->getScaleX();
        const eng::Vec2 at = cat->getPosition();
        const eng::Vec2 from = GameHarness::centreOf(*cat);
        game.touchDown(from);
        game.frames(1);
        game.touchMove(from + c.move);
        game.frames(1);
        game.touchUp(from + c.move);
        game.frames(1);
        EXPECT_FLOAT_EQ(cat->getScaleX(), c.mirrors ? -before : before);
        // The small layout scale is 1 at this size: a window pixel is a point of the cat's parent.
        EXPECT_NEAR(cat->getPosition().x, at.x + c.move.x, 0.01);
        EXPECT_NEAR(cat->getPosition().y, at.y + c.move.y, 0.01);
    }
    EXPECT_FLOAT_EQ(cat->getScaleX(), -facing) << "three mirrors";
}

TEST(Show, TwoTapsTurnTheCatBackAndADragFollowsTheFingerAtAPhonesSize) {
    ShowSession show({.window = {1080, 1920}});
    auto& game = show.game;
    auto cat = game.node("cat");
    const float facing = cat->getScaleX();
    game.tap("cat/face");
    EXPECT_FLOAT_EQ(cat->getScaleX(), -facing);
    game.tap("cat/face");
    EXPECT_FLOAT_EQ(cat->getScaleX(), facing);

    const eng::Vec2 from = GameHarness::centreOf(*cat), at = cat->getPosition();
    game.dragAt(from, from + eng::Vec2{-200, 150}, 0.3f);
    const float s = cat->getParent()->getScaleX();
    EXPECT_NEAR(cat->getPosition().x, at.x - 200 / s, 0.1);
    EXPECT_NEAR(cat->getPosition().y, at.y + 150 / s, 0.1);
    EXPECT_FLOAT_EQ(cat->getScaleX(), facing) << "a drag does not mirror";
    EXPECT_NEAR(GameHarness::centreOf(*cat).x, from.x - 200, 0.5) << "the cat stays under the finger";
}

TEST(Show, ATouchBesideTheCatIsNotTaken) {
    ShowSession show;
    auto view = show.view();
    ASSERT_TRUE(view);
    const float facing = show.game.node("cat")->getScaleX();
    eng::Touch touch;
    touch.location = touch.startLocation = {5, 900};
    EXPECT_FALSE(view->onTouchBegan(touch));
    show.game.tapAt({5, 900});
    EXPECT_FLOAT_EQ(show.game.node("cat")->getScaleX(), facing);
}

}  // namespace
}  // namespace velk::test
