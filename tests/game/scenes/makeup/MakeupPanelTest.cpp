// The makeup panel as a child uses it: boxes and jars open their lists, the eye-colour and
// eyeshadow boxes open and shut, a choice makes the tool that applies it hop wearing the chosen
// tip until the child touches something, a brush paints the chosen picture into its face layer
// only where it passes, locked tools stay in the panel, a lipstick box makes its lipstick hop,
// turning the page shuts the boxes and slides the list away, and leaving wipes the paint.
#include "MakeupSession.h"
#include "app/GameEntry.h"
#include "services/locks/VelkLockManager.h"

namespace velk::test {
namespace {

using Makeup = MakeupSession;

TEST(MakeupPanel, BoxesAndJarsOpenTheirLists) {
    struct Case {
        int page;
        const char* box;
        int list;
    };
    for (const Case& c :
         {Case{1, "yanjinghe_guan", MAKEUP_TONGKONG}, Case{1, "yanxianhe", MAKEUP_YANXIAN},
          Case{2, "yanyinghe_guan", MAKEUP_YANYING}, Case{3, "jiemaoshuahe1", MAKEUP_JIEMAO1},
          Case{3, "jiemaoshuahe2", MAKEUP_JIEMAO2}, Case{3, "jiemaoshuahe3", MAKEUP_JIEMAO3}}) {
        Makeup makeup;
        makeup.game.step(0.5f);
        makeup.goToPage(c.page);
        makeup.game.tap(std::string("tool/tool") + std::to_string(c.page) + "/" + c.box);
        makeup.game.step(0.6f);
        EXPECT_EQ(makeup.scene()->getCurrentList(), c.list) << c.box;
        EXPECT_TRUE(makeup.list()->isVisible()) << c.box;
        const auto* record = findMakeUpList(c.list);
        ASSERT_EQ(makeup.list()->getIcons().size(), static_cast<size_t>(record->items->last)) << c.box;
        EXPECT_EQ(makeup.list()->getIcons()[0]->getIconName(), record->items->iconName) << c.box;
    }
}

TEST(MakeupPanel, TheEyeColourBoxOpensAndTheEyelinerPenShutsIt) {
    Makeup makeup;
    makeup.game.step(0.5f);
    makeup.game.tap("tool/tool1/yanjinghe_guan");
    EXPECT_FALSE(makeup.tool("tool/tool1/yanjinghe_guan")->isVisible());
    EXPECT_TRUE(makeup.tool("tool/tool1/yanjinghe_kai")->isVisible());
    EXPECT_TRUE(makeup.tool("tool/tool1/yanjinghe_kai_yingzi")->isVisible());
    makeup.pickUp("tool/tool1/yanxianbi");
    EXPECT_TRUE(makeup.tool("tool/tool1/yanjinghe_guan")->isVisible());
    EXPECT_FALSE(makeup.tool("tool/tool1/yanjinghe_kai")->isVisible());
    EXPECT_FALSE(makeup.tool("tool/tool1/yanjinghe_kai_yingzi")->isVisible());
    EXPECT_EQ(makeup.scene()->getCurrentList(), MAKEUP_YANXIAN) << "picking the pen up opens its list";
    makeup.drop();
}

TEST(MakeupPanel, TheEyeshadowBoxShutsAndOpensAgain) {
    Makeup makeup;
    makeup.game.step(0.5f);
    makeup.goToPage(2);
    auto shut = makeup.tool("tool/tool2/yanyinghe_guan"), open = makeup.tool("tool/tool2/yanyinghe_kai");
    makeup.game.tap("tool/tool2/yanyinghe_guan");
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(shut->isVisible());
    makeup.game.tap("tool/tool2/yanyinghe_kai");
    EXPECT_TRUE(shut->isVisible());
    EXPECT_FALSE(open->isVisible());
    makeup.scene()->setCurrentList(MakeUpView::kNoList);
    makeup.game.tap("tool/tool2/yanyinghe_guan");
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(makeup.scene()->getCurrentList(), MAKEUP_YANYING);
}

TEST(MakeupPanel, TurningThePageShutsTheBoxesAndSlidesTheListAway) {
    Makeup makeup;
    makeup.game.step(0.5f);
    makeup.game.tap("tool/tool1/yanjinghe_guan");
    makeup.goToPage(3);
    EXPECT_TRUE(makeup.tool("tool/tool1/yanjinghe_guan")->isVisible());
    EXPECT_FALSE(makeup.tool("tool/tool1/yanjinghe_kai")->isVisible());
    makeup.game.tap("tool/tool3/jiemaoshuahe1");
    makeup.game.step(0.6f);
    ASSERT_EQ(makeup.scene()->getCurrentList(), MAKEUP_JIEMAO1);
    makeup.goToPage(4);
    makeup.game.step(0.7f);
    EXPECT_EQ(makeup.scene()->getCurrentList(), MakeUpView::kNoList);
    EXPECT_FALSE(makeup.list()->isVisible()) << "the list slid out";
    makeup.goToPage(3);
    makeup.game.tap("tool/tool3/jiemaoshuahe1");
    makeup.game.step(0.6f);
    EXPECT_EQ(makeup.scene()->getCurrentList(), MAKEUP_JIEMAO1);
    EXPECT_TRUE(makeup.list()->isVisible());
}

TEST(MakeupPanel, AChoiceMakesItsBrushHopWithTheChosenTipUntilTouched) {
    Makeup makeup;
    makeup.game.step(0.5f);
    auto pen = makeup.tool("tool/tool1/yanxianbi");
    const auto home = pen->getPosition();
    makeup.game.tap("tool/tool1/yanxianhe");
    makeup.game.step(1.0f);
    makeup.choose(7);
    EXPECT_EQ(VelkData::getInstance()->getYanXian(), 7);
    EXPECT_EQ(Makeup::pictureOf(eng::child(pen, "flag")), "3/1/yanxian_7.png");
    makeup.game.step(2.1f);
    EXPECT_GT(pen->getNumberOfRunningActions(), 0u) << "it hops on and on";
    makeup.game.tap("tool/tool1/yanxianhe");
    EXPECT_EQ(pen->getNumberOfRunningActions(), 0u) << "a touch on the panel stops it";
    EXPECT_EQ(pen->getPosition(), home);
}

TEST(MakeupPanel, TheEyelinerPenPaintsTheChosenLinerWhereItPasses) {
    Makeup makeup;
    makeup.game.step(0.5f);
    VelkData::getInstance()->setYanXian(7);
    const std::string canvas = "3/zb/yanxian1.png", source = "3/zb/yanxian7.png";
    EXPECT_EQ(Makeup::paintedFrom(canvas, source), 0);
    makeup.pickUp("tool/tool1/yanxianbi");
    ASSERT_TRUE(makeup.panel()->getDropingView());
    EXPECT_FLOAT_EQ(makeup.panel()->getDropingView()->getRotation(), -45.0f);
    EXPECT_EQ(Makeup::pictureOf(makeup.panel()->getDropingView()->getChildren().at(0)), "3/1/yanxian_7.png");
    makeup.game.clearSounds();
    makeup.strokeOver(makeup.face("yanxian"), {0.5f});
    auto effects = makeup.game.sounds("effect");
    EXPECT_NE(std::find(effects.begin(), effects.end(), "shua.mp3"), effects.end())
        << "it brushes as it paints";
    makeup.drop();
    makeup.game.step(0.7f);
    const int oneStroke = Makeup::paintedFrom(canvas, source);
    EXPECT_GT(oneStroke, 200) << "the liner is on the face";
    EXPECT_EQ(Makeup::pictureOf(makeup.face("yanxian")), canvas);
    makeup.paint("tool/tool1/yanxianbi", "yanxian", {0.3f, 0.4f, 0.6f, 0.7f});
    EXPECT_GT(Makeup::paintedFrom(canvas, source), oneStroke) << "more strokes, more liner";
}

TEST(MakeupPanel, ASecondEyeshadowPaintsOverTheFirstOnlyWhereItPasses) {
    Makeup makeup;
    makeup.game.step(0.5f);
    makeup.goToPage(2);
    const std::string canvas = "3/zb/yanying0.png";
    VelkData::getInstance()->setYanYing(1);
    makeup.paint("tool/tool2/yanyingbi", "yanying", {0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
    const int first = Makeup::paintedFrom(canvas, "3/zb/yanying1.png");
    ASSERT_GT(first, 500);
    VelkData::getInstance()->setYanYing(3);
    makeup.pickUp("tool/tool2/yanyingbi");
    // Across the left lid only.
    auto layer = makeup.face("yanying");
    auto box = layer->getBoundingBox();
    auto origin = layer->getParent()->convertToWorldSpace(box.origin);
    auto size = layer->getParent()->convertToWorldSpace(
                    {box.origin.x + box.size.width, box.origin.y + box.size.height}) -
                origin;
    for (int i = 0; i <= 10; ++i) {
        makeup.finger =
            eng::Vec2{origin.x + size.x * (0.1f + 0.03f * i), origin.y + size.y * 0.7f} - makeup.tipOffset();
        makeup.game.touchMove(makeup.finger);
        makeup.game.frames(1);
    }
    makeup.drop();
    makeup.game.step(0.7f);
    const int second = Makeup::paintedFrom(canvas, "3/zb/yanying3.png");
    EXPECT_GT(second, 100);
    const int firstLeft = Makeup::paintedFrom(canvas, "3/zb/yanying1.png");
    EXPECT_LT(firstLeft, first) << "painted over where the brush passed";
    EXPECT_GT(firstLeft, first / 3) << "the right lid keeps the first colour";
}

TEST(MakeupPanel, LockedLashBrushesStayAndOfferAVideo) {
    Makeup makeup;
    makeup.game.step(0.5f);
    makeup.goToPage(3);
    auto brush = makeup.tool("tool/tool3/jiemaoshua2");
    ASSERT_TRUE(VelkLockManager::getInstance()->getNodeIsLock(brush.get()));
    EXPECT_TRUE(eng::findChild(brush, "lock")) << "it wears a padlock";
    makeup.pickUp("tool/tool3/jiemaoshua2");
    EXPECT_FALSE(makeup.panel()->getDropingView()) << "a locked brush is not picked up";
    makeup.drop();
    makeup.game.takeHostCalls();
    onRewardVideoSuccess();
    makeup.game.tap("tool/tool3/jiemaoshua2");
    EXPECT_EQ(makeup.game.takeHostCalls(), Calls{"showRewardVideoJNI"});
    onRewardVideoClose();
    makeup.game.step(0.6f);
    EXPECT_FALSE(VelkLockManager::getInstance()->getNodeIsLock(brush.get()));
    makeup.pickUp("tool/tool3/jiemaoshua2");
    EXPECT_TRUE(makeup.panel()->getDropingView()) << "once opened it paints";
    makeup.drop();
}

TEST(MakeupPanel, ALipstickBoxMakesItsLipstickHopWithoutItsShadow) {
    Makeup makeup;
    makeup.game.step(0.5f);
    makeup.goToPage(4);
    auto box = makeup.tool("tool/tool4/he");
    auto lipstick = makeup.tool("tool/tool4/kouhong_1");
    ASSERT_EQ(lipstick->getTag(), box->getTag() + 1);
    eng::NodePtr shadow;
    for (auto& child : box->getParent()->getChildren())
        if (child->getName() == "yingzi" && child->getTag() == lipstick->getTag()) shadow = child;
    ASSERT_TRUE(shadow);
    makeup.game.tapAt(GameHarness::centreOf(*box) + eng::Vec2{-20, 0});
    EXPECT_EQ(makeup.panel()->getClickNode(), box) << "the tap was on the box";
    EXPECT_GT(lipstick->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(shadow->isVisible());
    makeup.game.step(0.6f);
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(lipstick->getNumberOfRunningActions(), 0u);
}

TEST(MakeupPanel, LeavingTheSceneWipesThePaint) {
    Makeup makeup;
    makeup.game.step(0.5f);
    makeup.goToPage(4);
    makeup.paint("tool/tool4/kouhong_1", "zui", {0.4f, 0.6f});
    ASSERT_GT(Makeup::paintedFrom("3/st/zui.png", "3/zb/kouhong_1.png"), 200);
    changeScene("SCENE_MAP");
    makeup.game.step(1.2f);
    EXPECT_EQ(Makeup::paintedFrom("3/st/zui.png", "3/zb/kouhong_1.png"), 0);
}

}  // namespace
}  // namespace velk::test
