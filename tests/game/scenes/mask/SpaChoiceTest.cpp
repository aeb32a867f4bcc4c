// The spa's cat carousel: the arrows keep the shown cat within the three, a locked cat is shown
// but cannot be chosen and asks for the store, a bought cat can, the chosen cat's number picks
// its pictures, every touch writes its debug marker, and the arrows stay clear of the opened
// settings column and of the cat at every window shape.
#include "SpaSession.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkEffectLayer.h"
#include "nodes/ParticleSystem.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

eng::NodePtr choiceCat(SpaSession& spa, int n) {
    return spa.game.node("xuanmao/cat" + std::to_string(n));
}
eng::NodePtr arrow(SpaSession& spa, const char* name) {
    return eng::child(spa.scene()->getArrowsNode(), name);
}

// Taps an arrow in its middle (clear of the navigation column) and lets the cats cross over.
void press(SpaSession& spa, const char* name) {
    spa.game.tapAt(arrow(spa, name)->getWorldBoundingBox().center());
    spa.game.step(0.6f);
}

std::vector<int> opacities(SpaSession& spa) {
    return {choiceCat(spa, 1)->getOpacity(), choiceCat(spa, 2)->getOpacity(),
            choiceCat(spa, 3)->getOpacity()};
}

TEST(SpaChoiceTest, StartsOnCatOneWithTheTitlesTakingTurns) {
    SpaSession spa;  // the scene has run 0.2 s
    EXPECT_FALSE(spa.scene()->getCat()->isVisible());
    EXPECT_EQ(opacities(spa), (std::vector<int>{255, 1, 1}));
    EXPECT_EQ(arrow(spa, "last")->getOpacity(), 1);
    EXPECT_GT(arrow(spa, "next")->getNumberOfRunningActions(), 0u) << "next pulses";

    auto ti1 = spa.game.node("title/ti1"), ti2 = spa.game.node("title/ti2");
    spa.game.step(2.9f);
    EXPECT_EQ(ti1->getOpacity(), 0);
    EXPECT_EQ(ti2->getOpacity(), 255);
    spa.game.step(2.0f);
    EXPECT_EQ(ti1->getOpacity(), 255);
    EXPECT_EQ(ti2->getOpacity(), 0);

    press(spa, "last");
    EXPECT_EQ(opacities(spa), (std::vector<int>{255, 1, 1})) << "back is off on cat 1";
}

TEST(SpaChoiceTest, ArrowsWalkTheThreeCatsAndALockedCatAsksForTheStore) {
    SpaSession spa;
    auto* data = VelkData::getInstance();
    press(spa, "next");
    EXPECT_EQ(opacities(spa), (std::vector<int>{1, 255, 1}));
    EXPECT_EQ(data->getCatType(), 2);
    EXPECT_EQ(arrow(spa, "last")->getOpacity(), 255);
    EXPECT_EQ(spa.scene()->getLockOffer().cat, 2);
    EXPECT_EQ(spa.scene()->getLockOffer().coins, 120);
    EXPECT_EQ(spa.scene()->getLockOffer().videos, 6);

    spa.tapNode(spa.game.node("xuanmao/cat2/CatTou"));
    EXPECT_FALSE(spa.scene()->getCat()->isVisible()) << "a locked cat cannot be chosen";

    press(spa, "next");
    EXPECT_EQ(opacities(spa), (std::vector<int>{1, 1, 255}));
    EXPECT_EQ(arrow(spa, "next")->getOpacity(), 1);
    press(spa, "next");
    EXPECT_EQ(data->getCatType(), 3) << "next is off on cat 3";

    press(spa, "last");
    press(spa, "last");
    EXPECT_EQ(opacities(spa), (std::vector<int>{255, 1, 1}));
    EXPECT_EQ(data->getCatType(), 1);
    EXPECT_EQ(arrow(spa, "last")->getOpacity(), 1);
    EXPECT_EQ(arrow(spa, "next")->getOpacity(), 255);
}

TEST(SpaChoiceTest, QuickTapsOnTheArrowsKeepTheCatsInPlaceAndInRange) {
    SpaSession spa;
    auto home = choiceCat(spa, 1)->getPosition();
    auto next = arrow(spa, "next")->getWorldBoundingBox().center();
    for (int i = 0; i < 3; ++i) spa.game.tapAt(next);  // each tap is two frames
    spa.game.step(1.0f);
    EXPECT_EQ(choiceCat(spa, 1)->getPosition(), home) << "a cat sent away twice comes back to its place";

    press(spa, "next");
    ASSERT_EQ(VelkData::getInstance()->getCatType(), 3);
    // Back and next in one frame: next is on again before cat 2 has begun to show.
    spa.game.touchDown(arrow(spa, "last")->getWorldBoundingBox().center(), 0);
    spa.game.touchDown(next, 1);
    spa.game.frames(1);
    spa.game.touchUp(next, 0);
    spa.game.touchUp(next, 1);
    spa.game.step(1.0f);
    int shown = VelkData::getInstance()->getCatType();
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 3);
    EXPECT_EQ(choiceCat(spa, shown)->getOpacity(), 255) << "cat " << shown;
}

TEST(SpaChoiceTest, ABoughtCatCanBeChosenAndAPurchaseForAnotherCatOpensNothing) {
    SpaSession spa;
    auto bursts = [] {
        int n = 0;
        for (auto& c : VelkEffectLayer::getInstance()->getChildren())
            n += std::dynamic_pointer_cast<eng::ParticleSystem>(c) != nullptr;
        return n;
    };
    int before = bursts();
    press(spa, "next");
    press(spa, "next");  // cat 3 shown: its store sells cat 3, not cat 2
    spa.scene()->onLockBought(spa.scene()->getLockOffer());
    EXPECT_FALSE(VelkData::getInstance()->getOpenMapStep3()) << "a purchase over cat 3 does not open cat 2";

    press(spa, "last");
    spa.scene()->onLockBought(spa.scene()->getLockOffer());
    EXPECT_TRUE(VelkData::getInstance()->getOpenMapStep3());
    EXPECT_FALSE(spa.game.savedBool("openMapStep3"))
        << "the store saves the unlock, in one write with the coins or the video that paid for it";
    EXPECT_EQ(bursts(), before) << "the burst waits a second";
    spa.game.step(1.1f);
    EXPECT_EQ(bursts(), before + 2) << "each purchase ends with a burst";

    spa.chooseCat(2);
    EXPECT_TRUE(spa.scene()->getCat()->isVisible());
    EXPECT_EQ(VelkData::getInstance()->getCatType(), 2);
}

TEST(SpaChoiceTest, TheChosenCatsNumberPicksItsPictures) {
    for (int n = 1; n <= 3; ++n) {
        SpaSession spa;
        VelkData::getInstance()->setOpenMapStep3(true);
        VelkData::getInstance()->setOpenMapStep4(true);
        for (int i = 1; i < n; ++i) press(spa, "next");
        spa.chooseCat(n);
        auto body = std::dynamic_pointer_cast<eng::Sprite>(spa.cat("mao"));
        auto tail = std::dynamic_pointer_cast<eng::Sprite>(spa.cat("maowei"));
        ASSERT_TRUE(body && tail);
        EXPECT_EQ(body->getPictureName(), "1hl/MAO/mao_" + std::to_string(n) + ".png");
        EXPECT_EQ(tail->getPictureName(), "1hl/MAO/maowei" + std::to_string(n) + ".png");
        EXPECT_EQ(body->getTag(), n);
        EXPECT_FALSE(spa.scene()->getArrowsNode()->isVisible()) << "the arrows go with the choice";

        spa.goToPage(8);
        spa.tapNode(spa.cat("tishi_Leftershi"));
        for (int other = 1; other <= 3; ++other)
            EXPECT_EQ(spa.cat("erduo/zuoer" + std::to_string(other))->getOpacity(), other == n ? 255 : 1)
                << "cat " << n << ", ear picture " << other;
    }
}

TEST(SpaChoiceTest, EveryTouchWritesItsDebugMarker) {
    SpaSession spa;
    testing::internal::CaptureStderr();
    spa.tapNode(spa.game.node("xuanmao/title"));
    std::string onTitle = testing::internal::GetCapturedStderr();
    EXPECT_NE(onTitle.find("velk: dianjia3\nvelk: dianjia4\n"), std::string::npos) << onTitle;

    spa.chooseCat(1);
    testing::internal::CaptureStderr();
    spa.tapNode(spa.cat("mao"));
    std::string grooming = testing::internal::GetCapturedStderr();
    EXPECT_NE(grooming.find("velk: dianjia3\n"), std::string::npos) << grooming;
    EXPECT_EQ(grooming.find("dianjia4"), std::string::npos) << grooming;
}

// The arrows pulse and their loop nudges them outwards, so every frame of a whole pulse is looked
// at: no arrow may touch a button of the folded-out settings column or a part of the cat, and
// each stays inside the window.
class SpaArrowsFit : public ::testing::TestWithParam<eng::Size> {};

TEST_P(SpaArrowsFit, StayClearOfTheOpenSettingsColumnAndTheCat) {
    const eng::Size window = GetParam();
    SpaSession spa({.window = window});
    VelkData::getInstance()->setOpenMapStep3(true);  // cat 2 bought: no store opens over it
    press(spa, "next");                              // both arrows live and pulsing
    ASSERT_EQ(arrow(spa, "last")->getOpacity(), 255);
    VelkButtonLayer::getInstance()->onSetOn();
    spa.game.step(0.4f);  // the settings column folds out in 0.3 s

    std::vector<eng::NodePtr> column;
    for (auto& button : VelkButtonLayer::getInstance()->getChildByName("settings")->getChildren())
        if (button->isVisible()) column.push_back(button);
    ASSERT_GE(column.size(), 7u) << "the column is open";
    std::vector<eng::NodePtr> cat;
    for (auto& part : choiceCat(spa, 2)->getChildren()) cat.push_back(part);
    const eng::Rect screen{0, 0, window.width, window.height};

    for (int frame = 0; frame < 180; frame += 3) {
        for (const char* name : {"last", "next"}) {
            const eng::Rect box = arrow(spa, name)->getWorldBoundingBox();
            SCOPED_TRACE(std::string(name) + " at frame " + std::to_string(frame) + ": " +
                         ::testing::PrintToString(box));
            EXPECT_EQ(box.united(screen), screen) << "inside the window";
            for (auto& button : column)
                EXPECT_FALSE(box.intersects(button->getWorldBoundingBox())) << button->getName();
            for (auto& part : cat)
                EXPECT_FALSE(box.intersects(part->getWorldBoundingBox())) << part->getName();
        }
        spa.game.frames(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SpaArrowsFit,
                         ::testing::Values(eng::Size{768, 1024}, eng::Size{1080, 1920}, eng::Size{1920, 1080},
                                           eng::Size{1536, 2048}, eng::Size{1080, 2400},
                                           eng::Size{820, 1024}));

}  // namespace
}  // namespace velk::test
