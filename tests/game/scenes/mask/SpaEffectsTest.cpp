// What the spa's tools do to the cat while they are dragged and when they are put down: the
// shampoo's bubbles, the shower's ten hits on the dust, which water drops the shower and the
// towel take, where each fruit may lie, the fruit clock, the slices and the mask coming off, the
// ear rubs, the clipper's snips, and the coat the dryer and the puff leave.
#include "SpaSession.h"
#include "nodes/Sprite.h"
#include "scenes/mask/MaskWaterDrops.h"
#include "services/sound/VelkSoundManager.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

void turnTo(SpaSession& spa, int page) {
    spa.panel()->setCurrentPage(page);
    spa.panel()->onInitPage(true);
    spa.game.step(0.3f);
}

size_t bubbles(SpaSession& spa) {
    size_t n = 0;
    for (auto& c : spa.cat("paopao")->getChildren()) n += c->getName() != "paopao";
    return n;
}

eng::NodePtr firstFoamArea(SpaSession& spa) {
    for (auto& c : spa.cat("paopao")->getChildren())
        if (c->getName() == "paopao") return c;
    ADD_FAILURE() << "no foam area";
    return eng::Node::create();
}

TEST(SpaEffectsTest, ShampooAddsOneBubbleEveryThirdMove) {
    for (auto [moves, added] : {std::pair{2, 0u}, std::pair{3, 1u}, std::pair{8, 2u}, std::pair{9, 3u}}) {
        SpaSession spa;
        spa.chooseCat(1);
        turnTo(spa, 2);
        spa.use("tool/tool2/xifaye1", firstFoamArea(spa), moves);
        EXPECT_EQ(bubbles(spa), added) << moves << " moves";
    }
}

TEST(SpaEffectsTest, TenShowerHitsTakeTheDustNineDoNot) {
    for (auto [hits, opacity] : {std::pair{9, 255}, std::pair{10, 1}}) {
        SpaSession spa;
        spa.chooseCat(1);
        turnTo(spa, 3);
        spa.use("tool/tool3/pentou", spa.cat("zaluan/hui"), hits);
        EXPECT_EQ(spa.cat("zaluan/hui")->getOpacity(), opacity) << hits << " hits";
        EXPECT_EQ(spa.panel()->getDustRubCount(), hits == 10 ? 0 : 9);
        EXPECT_FALSE(spa.scene()->getEyesClosed()) << "the eyes open again at the drop";
    }
}

TEST(SpaEffectsTest, TheShowerWetsOnlyDryDropsAndTheTowelTakesOnlyShownOnes) {
    SpaSession spa;
    spa.chooseCat(1);
    auto drops = spa.cat("shuizhu")->getChildren();
    ASSERT_GE(drops.size(), 2u);
    auto dry = drops[0], wet = drops[1];
    wet->setOpacity(100);
    wet->setScale(1.5f);

    turnTo(spa, 3);
    spa.pickUp("tool/tool3/pentou");
    spa.workOver(dry, 1);
    EXPECT_TRUE(spa.scene()->getEyesClosed()) << "the cat shuts its eyes under the shower";
    EXPECT_EQ(int(dry->getOpacity()), 2);
    EXPECT_TRUE(dry->getScale() == 0.5f || dry->getScale() == 0.6f || dry->getScale() == 0.7f)
        << dry->getScale();
    spa.workOver(wet, 1);
    EXPECT_EQ(wet->getOpacity(), 100) << "a drop already showing is left alone";
    EXPECT_FLOAT_EQ(wet->getScale(), 1.5f);
    spa.drop();
    spa.game.step(0.6f);
    EXPECT_EQ(dry->getOpacity(), 255);

    turnTo(spa, 4);
    spa.pickUp("tool/tool4/maojin");
    spa.workOver(wet, 1);
    spa.workOver(dry, 1);
    EXPECT_EQ(wet->getOpacity(), 100) << "the towel takes only drops at 255";
    EXPECT_EQ(dry->getOpacity(), 254);
    spa.drop();
    spa.game.step(0.6f);
    EXPECT_EQ(dry->getOpacity(), 1);
}

// The face's drop, once wet, drips for ever: a picture at its centre runs 100 points down as it
// fades out over 1 s, then starts again.
TEST(SpaEffectsTest, TheWetFaceDropDripsAHundredPointsASecond) {
    SpaSession spa;
    spa.chooseCat(1);
    auto face = spa.cat("shuizhu/lianshi");
    face->setOpacity(1);
    MaskWaterDrops::wet(spa.cat("shuizhu"), GameHarness::centreOf(*face));
    ASSERT_EQ(face->getChildrenCount(), 1u);
    auto drip = std::dynamic_pointer_cast<eng::Sprite>(face->getChildren().front());
    ASSERT_TRUE(drip);
    EXPECT_EQ(drip->getPictureName(), "1hl/2/lianshi.png");
    const eng::Vec2 start{face->getContentSize().width / 2, face->getContentSize().height / 2};
    EXPECT_VEC2_NEAR(drip->getPosition(), start, 1e-3f);
    spa.game.step(0.5f);
    EXPECT_VEC2_NEAR(drip->getPosition(), start - eng::Vec2(0, 50), 0.5f) << "half way after 0.5 s";
    spa.game.step(0.5f - GameHarness::kFrame);
    EXPECT_LT(drip->getPositionY(), start.y - 90) << "a frame before 1 s";
    spa.game.frames(2);
    EXPECT_GT(drip->getPositionY(), start.y - 10) << "and again from the start";
}

TEST(SpaEffectsTest, EachFruitLiesOnlyWhereItFits) {
    struct Case {
        const char* tool;
        const char* over;
        int leftTag, rightTag;  // 0: the slice stays empty
    };
    for (auto c : {Case{"left_caomei", "shuiguoright", 0, 0}, Case{"right_caomei", "shuiguoleft", 0, 0},
                   Case{"left_caomei", "shuiguoleft", 1, 0}, Case{"right_caomei", "shuiguoright", 0, 2},
                   Case{"chengzi2", "shuiguoleft", 3, 0}, Case{"chengzi2", "shuiguoright", 0, 4},
                   Case{"xiangjiao2", "shuiguoright", 0, 6}}) {
        SpaSession spa;
        spa.chooseCat(1);
        turnTo(spa, 7);
        spa.pickUp(std::string("tool/tool7/") + c.tool);
        spa.workOver(spa.cat(std::string("lian/") + c.over), 2);
        bool laid = c.leftTag || c.rightTag;
        EXPECT_EQ(spa.panel()->getDropNode() == nullptr, laid) << c.tool << " over " << c.over;
        spa.drop();
        spa.game.step(0.6f);
        for (auto [slice, tag] :
             {std::pair{"lian/shuiguoleft", c.leftTag}, std::pair{"lian/shuiguoright", c.rightTag}}) {
            auto node = spa.cat(slice);
            EXPECT_EQ(node->getOpacity(), tag ? 255 : 1) << c.tool << " over " << c.over << ": " << slice;
            if (tag) {
                EXPECT_EQ(node->getTag(), tag) << c.tool;
            }
        }
        EXPECT_EQ(spa.tool(std::string("tool/tool7/") + c.tool)->isVisible(), !laid)
            << "a laid fruit stays out of the panel, a refused one flies home";
    }
}

// Lays a strawberry on each eye; the clock starts at the end of the second drag.
void layBothSlices(SpaSession& spa) {
    spa.use("tool/tool7/left_caomei", spa.cat("lian/shuiguoleft"), 1);
    spa.use("tool/tool7/right_caomei", spa.cat("lian/shuiguoright"), 1);
}

TEST(SpaEffectsTest, TheFruitClockRunsTwoSecondsAndStartsAgainOnAnotherDrop) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 7);
    layBothSlices(spa);
    auto clock = spa.tool("biao");
    EXPECT_TRUE(clock->isVisible());
    spa.game.step(1.5f);
    EXPECT_FALSE(spa.scene()->getFruitTimeUp());

    spa.use("tool/tool7/xiangjiao2", spa.cat("mao"), 1);  // another drop on the fruit page
    spa.game.step(1.9f);
    EXPECT_FALSE(spa.scene()->getFruitTimeUp()) << "the clock started again from the beginning";
    EXPECT_TRUE(clock->isVisible());
    spa.tapNode(spa.cat("lian/shuiguoleft"));
    spa.game.frames(2);
    EXPECT_EQ(spa.cat("lian/shuiguoleft")->getOpacity(), 255) << "a slice stays until the time is up";

    spa.game.step(0.2f);
    EXPECT_TRUE(spa.scene()->getFruitTimeUp());
    EXPECT_FALSE(clock->isVisible());
    EXPECT_TRUE(spa.cat("tishi1")->isVisible()) << "a hand shows where to tap";
    EXPECT_TRUE(VelkSoundManager::getInstance()->getLoopEffects().empty()) << "the ticking has stopped";
}

TEST(SpaEffectsTest, TappedSlicesGiveTheirFruitBackAndTheMaskComesOffAfterBoth) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 6);
    spa.use("tool/tool6/mianmo", spa.cat("lian/mianmo"), 1);
    turnTo(spa, 7);
    const eng::Size orangeOnPanel = spa.tool("tool/tool7/chengzi2")->getBoundingBox().size;
    spa.use("tool/tool7/chengzi2", spa.cat("lian/shuiguoleft"), 1);
    spa.use("tool/tool7/xiangjiao2", spa.cat("lian/shuiguoright"), 1);
    EXPECT_TRUE(spa.scene()->getEyesClosed());
    spa.game.step(2.1f);
    auto orange = spa.tool("tool/tool7/chengzi2"), banana = spa.tool("tool/tool7/xiangjiao2");
    EXPECT_FALSE(orange->isVisible());

    auto left = spa.cat("lian/shuiguoleft");
    auto home = spa.scene()->getLeftSliceHome();
    spa.tapNode(left);
    EXPECT_FALSE(eng::findChild(spa.scene()->getCat(), "tishi1")) << "the hand goes";
    // The slice drops 200 points as it fades over 0.5 s.
    const float from = left->getPositionY();
    spa.game.step(0.25f);
    EXPECT_NEAR(from - left->getPositionY(), 100, 200.0f / 30) << "half way down after 0.25 s";
    spa.game.step(0.35f);
    EXPECT_EQ(left->getOpacity(), 1);
    EXPECT_EQ(left->getPosition(), home);
    EXPECT_TRUE(orange->isVisible()) << "the free orange that was used comes back";
    EXPECT_FLOAT_EQ(orange->getScale(), 1);
    EXPECT_EQ(orange->getBoundingBox().size, orangeOnPanel) << "it comes back at the size it had";
    EXPECT_EQ(spa.cat("lian/mianmo")->getOpacity(), 255) << "the mask waits for the other slice";

    spa.tapNode(spa.cat("lian/shuiguoright"));
    spa.game.step(0.6f);
    EXPECT_TRUE(banana->isVisible());
    EXPECT_FALSE(spa.scene()->getFruitTimeUp());
    EXPECT_FALSE(spa.scene()->getEyesClosed());
    spa.game.step(0.6f);
    EXPECT_EQ(spa.cat("lian/mianmo")->getOpacity(), 1);
    EXPECT_TRUE(spa.tool("tool/tool6/mianmo")->isVisible()) << "the mask is back in the panel";
}

TEST(SpaEffectsTest, ALaidFruitLeavesNoShadowInItsSlotUntilItComesBack) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 7);
    auto shadowOf = [&](const char* name) {
        auto fruit = spa.tool(std::string("tool/tool7/") + name);
        for (auto& c : fruit->getParent()->getChildren())
            if (c->getName() == "yingzi" && c->getTag() == fruit->getTag()) return c;
        ADD_FAILURE() << "no shadow of " << name;
        return eng::Node::create();
    };
    layBothSlices(spa);  // picking the second strawberry up stops the jumping hints
    EXPECT_FALSE(shadowOf("left_caomei")->isVisible());
    EXPECT_FALSE(shadowOf("right_caomei")->isVisible());
    turnTo(spa, 6);
    turnTo(spa, 7);
    EXPECT_FALSE(shadowOf("left_caomei")->isVisible()) << "a page change keeps the empty slot clear";

    spa.game.step(2.1f);
    spa.tapNode(spa.cat("lian/shuiguoleft"));
    spa.game.step(0.6f);
    EXPECT_TRUE(spa.tool("tool/tool7/left_caomei")->isVisible());
    EXPECT_TRUE(shadowOf("left_caomei")->isVisible()) << "the strawberry comes back with its shadow";
}

TEST(SpaEffectsTest, TheDryerLeavesAFluffyCoatTheShowerWetsItAndThePuffLeavesGlitter) {
    SpaSession spa;
    spa.chooseCat(1);
    ASSERT_EQ(spa.cat("pengsong")->getOpacity(), 1);
    turnTo(spa, 5);
    spa.use("tool/tool5/chuifengji", spa.cat("mao"), 3);
    spa.game.step(0.6f);
    EXPECT_EQ(spa.cat("pengsong")->getOpacity(), 255) << "dried fur looks fluffy";

    turnTo(spa, 3);
    spa.use("tool/tool3/pentou", spa.cat("mao"), 1);
    EXPECT_EQ(spa.cat("pengsong")->getOpacity(), 1) << "the shower wets it again";
    spa.game.step(0.6f);  // the shower flies home

    ASSERT_EQ(spa.cat("shanguang")->getOpacity(), 1);
    turnTo(spa, 10);
    spa.tapNode(spa.tool("tool/tool10/mianmo_off"));
    spa.game.step(0.6f);
    spa.pickUp("tool/tool10/mianmopu");
    ASSERT_EQ(spa.panel()->getDropNode(), spa.tool("tool/tool10/mianmopu"));
    spa.workOver(spa.cat("mao"), 3);
    spa.drop();
    spa.game.step(0.6f);
    EXPECT_EQ(spa.cat("shanguang")->getOpacity(), 255) << "the puffed coat glitters";
}

TEST(SpaEffectsTest, EarRubsCarryOverAndAnEarIsCleanOnlyAtADropAfterItsDirtHasGone) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 8);
    spa.tapNode(spa.cat("tishi_Rightershi"));
    EXPECT_EQ(spa.cat("erduo")->getOpacity(), 1) << "the right marker is off while the left ear is dirty";
    spa.tapNode(spa.cat("tishi_Leftershi"));
    auto dirt = spa.cat("erduo/left_ni");
    ASSERT_EQ(dirt->getOpacity(), 255);
    spa.use("tool/tool8/mianbang", dirt, 6);
    EXPECT_EQ(spa.panel()->getEarRubCount(), 6);

    turnTo(spa, 7);
    turnTo(spa, 8);
    spa.tapNode(spa.cat("tishi_Leftershi"));
    spa.use("tool/tool8/mianbang", dirt, 4);  // let go while the dirt still fades
    EXPECT_EQ(spa.panel()->getEarRubCount(), 0);
    spa.game.step(0.6f);
    EXPECT_EQ(dirt->getOpacity(), 1);
    EXPECT_EQ(spa.cat("erduo/left_kuang")->getOpacity(), 255) << "the ear stays open until the next drop";
    EXPECT_EQ(spa.cat("zaluan/left_ershi")->getOpacity(), 255);

    spa.pickUp("tool/tool8/mianbang");
    spa.drop();
    EXPECT_EQ(spa.cat("zaluan/left_ershi")->getOpacity(), 1);
    spa.game.step(0.6f);
    EXPECT_EQ(spa.cat("erduo/left_kuang")->getOpacity(), 1);
    EXPECT_EQ(spa.cat("tishi_Rightershi")->getOpacity(), 255) << "the other ear's marker starts";
}

TEST(SpaEffectsTest, TheClipperSnipsOnceAtATime) {
    SpaSession spa;
    spa.chooseCat(1);
    turnTo(spa, 9);
    spa.tapNode(spa.cat("tishi3"));
    std::vector<eng::NodePtr> claws;
    for (auto& c : spa.cat("zhuazi")->getChildren())
        if (c->getName() == "chang") claws.push_back(c);
    ASSERT_GE(claws.size(), 2u);

    spa.game.clearSounds();
    spa.pickUp("tool/tool9/zhijiajian");
    auto blades = spa.panel()->getDropingView();
    spa.workOver(claws[0], 1);
    spa.workOver(claws[1], 1);  // within the snip's 0.2 s
    EXPECT_EQ(blades->getPictureName(), "1hl/4/dh5.png");
    auto effects = spa.game.sounds("effect");
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "jiandao.mp3"), 1);
    spa.game.step(0.25f);
    EXPECT_EQ(blades->getPictureName(), "1hl/4/dh6.png");
    spa.game.step(0.3f);
    EXPECT_EQ(claws[0]->getOpacity(), 0);
    EXPECT_EQ(claws[1]->getOpacity(), 0) << "the second claw falls all the same";
    spa.drop();
}

}  // namespace
}  // namespace velk::test
