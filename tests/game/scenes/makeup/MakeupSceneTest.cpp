// The makeup scene itself: the chosen cat shown (the others present but unseen), its tail, the
// map's progress, the pupils changing at once with a sparkle and a chime, the current list, and
// the face saved as a picture when the scene is left.
#include "MakeupSession.h"
#include "app/GameEntry.h"
#include "kit/VelkEffectLayer.h"
#include "nodes/ParticleSystem.h"
#include "nodes/RenderTexture.h"
#include "services/layouts/ScreenFit.h"

namespace velk::test {
namespace {

class MakeupCatTest : public ::testing::TestWithParam<int> {};

TEST_P(MakeupCatTest, OnlyTheChosenCatIsShownAndItsTailIsItsOwn) {
    const int cat = GetParam();
    MakeupSession makeup({}, cat);
    auto ui = makeup.scene()->getUINode();
    for (const char* group : {"face", "shenzi"}) {
        auto parts = eng::child(ui, group)->getChildren();
        ASSERT_EQ(parts.size(), 3u) << group;
        for (auto& part : parts)
            EXPECT_EQ(part->getOpacity(), part->getTag() == cat ? 255 : 1)
                << group << " tag " << part->getTag();
    }
    EXPECT_EQ(MakeupSession::pictureOf(eng::child(ui, "maowei")),
              "1hl/MAO/maowei" + std::to_string(cat) + ".png");
    EXPECT_FALSE(eng::child(ui, "mao")->isVisible());
    EXPECT_EQ(makeup.scene()->getCat()->getTag(), cat);
}

INSTANTIATE_TEST_SUITE_P(EveryCat, MakeupCatTest, ::testing::Values(1, 2, 3));

TEST(MakeupScene, FirstVisitAfterTheSpaMarksTheMap) {
    struct Case {
        bool spaDone, makeupSeen, expectMarked;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, true}}) {
        GameHarness game;
        auto* data = VelkData::getInstance();
        data->setMapMask(c.spaDone);
        data->setMapMakeup(c.makeupSeen);
        changeScene("SCENE_MAKEUP");
        game.step(1.2f);
        EXPECT_EQ(data->getMapMakeup(), c.expectMarked);
        // The first-visit flag is set only by the visit that opens the next place.
        EXPECT_EQ(data->getMapMakeupFirst(), c.spaDone && !c.makeupSeen);
    }
}

TEST(MakeupScene, APupilColourShowsAtOnceWithSparkleAndChime) {
    MakeupSession makeup;
    makeup.game.tap("tool/tool1/yanjinghe_guan");
    makeup.game.step(1.0f);
    ASSERT_EQ(makeup.scene()->getCurrentList(), MAKEUP_TONGKONG);
    makeup.game.clearSounds();
    makeup.choose(7);
    EXPECT_EQ(VelkData::getInstance()->getYanJing(), 7);
    EXPECT_EQ(MakeupSession::pictureOf(makeup.face("tongkong")), "3/zb/tongkong7.png");
    auto effects = makeup.game.sounds("effect");
    EXPECT_NE(std::find(effects.begin(), effects.end(), "lingling.mp3"), effects.end());
    std::vector<std::string> sparkles;
    for (auto& child : VelkEffectLayer::getInstance()->getChildren())
        if (auto p = std::dynamic_pointer_cast<eng::ParticleSystem>(child))
            sparkles.push_back(p->getFileName());
    EXPECT_EQ(sparkles, std::vector<std::string>{"sanhua.plist"}) << "the sparkle on the face";
    // No tool hops for a pupil colour.
    for (auto& page : makeup.tool("tool")->getChildren())
        for (auto& tool : page->getChildren())
            EXPECT_EQ(tool->getNumberOfRunningActions(), 0u) << tool->getName();
}

// The open list, its first item included, lies wholly below the green next button at the top
// right, in the design's shape and in taller ones.
TEST(MakeupScene, TheOpenListLiesBelowTheNextButton) {
    for (eng::Size window : {eng::Size{768, 1024}, eng::Size{1080, 1920}, eng::Size{1536, 2048},
                             eng::Size{720, 1280}, eng::Size{1242, 2688}}) {
        SCOPED_TRACE(::testing::PrintToString(window));
        MakeupSession makeup({.window = window});
        makeup.game.tap("tool/tool1/yanjinghe_guan");
        makeup.game.step(1.0f);
        // The next button at its largest: its pulse only ever shrinks it.
        auto next = makeup.game.node("mainbtn_next");
        ASSERT_TRUE(next->isVisible());
        next->stopAllActions();
        next->setScale(fit::smallScale());
        const float nextBottom = screenBox(*next).first.y;
        auto list = makeup.list();
        ASSERT_TRUE(list && list->isVisible());
        ASSERT_FALSE(list->getIcons().empty());
        for (const auto& part : {eng::child(list->getUINode(), "bg"), eng::child(list->getUINode(), "quyu"),
                                 eng::NodePtr(list->getIcons().front())})
            EXPECT_LT(screenBox(*part).second.y, nextBottom) << part->getName();
    }
}

TEST(MakeupScene, TheSameListTwiceIsNotBuiltAgain) {
    MakeupSession makeup;
    makeup.scene()->onAddList(MAKEUP_YANXIAN);
    auto icons = makeup.list()->getIcons();
    ASSERT_EQ(icons.size(), 12u);
    makeup.game.step(1.0f);
    makeup.scene()->onAddList(MAKEUP_YANXIAN);
    EXPECT_EQ(makeup.list()->getIcons(), icons);
    makeup.scene()->onAddList(MAKEUP_JIEMAO1);
    EXPECT_EQ(makeup.list()->getIcons().size(), 4u);
}

TEST(MakeupScene, LeavingSavesTheFaceAndALaterVisitReplacesIt) {
    MakeupSession makeup({}, 3);
    auto* data = VelkData::getInstance();
    ASSERT_FALSE(data->getSaveFace());
    changeScene("SCENE_MAP");
    auto first = data->getSaveFace();
    ASSERT_TRUE(first) << "the face is saved as the scene is left";
    auto face = makeup.scene()->getCat();
    EXPECT_EQ(face->getTag(), 3);
    EXPECT_NEAR(first->getContentSize().width, face->getContentSize().width, 1.0f);
    makeup.game.step(1.2f);

    changeScene("SCENE_MAKEUP");
    makeup.game.step(1.2f);
    changeScene("SCENE_MAP");
    EXPECT_TRUE(data->getSaveFace());
    EXPECT_NE(data->getSaveFace(), first);
    makeup.game.step(1.2f);
}

}  // namespace
}  // namespace velk::test
