// The whole spa played as a child plays it: cat 1 chosen, every page's tool dragged over what it
// cleans, every close-up opened by its hint, until all fourteen steps are done; then the next
// button leads to the map, where the feeding place has opened. No asset or node may be missing
// on the way. With VELK_SPA_SHOTS set to a folder, the run also writes the choice screen, the
// dirty cat and the clean cat there as PNG files (at the tablet size).
#include <cstdlib>
#include <filesystem>

#include "SpaSession.h"
#include "kit/VelkButtonLayer.h"
#include "scenes/mask/MaskTools.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

const char* shotsFolder() {
    const char* folder = std::getenv("VELK_SPA_SHOTS");
    return folder && *folder ? folder : nullptr;
}

void shoot(SpaSession& spa, bool shots, const char* name) {
    const char* folder = shotsFolder();
    if (!shots) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(spa.game.screenshot().savePng(std::filesystem::path(folder) / name)) << name;
}

// Every child of the cat's node `group`, taken now (the tools move them about).
std::vector<eng::NodePtr> parts(SpaSession& spa, const std::string& group) {
    return spa.cat(group)->getChildren();
}

std::vector<eng::NodePtr> named(const std::vector<eng::NodePtr>& nodes, const std::string& name) {
    std::vector<eng::NodePtr> out;
    for (auto& n : nodes)
        if (n->getName() == name) out.push_back(n);
    return out;
}

void clipAll(SpaSession& spa, const std::string& closeUp, const std::string& claw) {
    spa.pickUp("tool/tool9/zhijiajian");
    for (auto& c : named(parts(spa, closeUp), claw)) spa.workOver(c, 1);
    spa.drop();
    spa.game.step(0.7f);
}

class SpaPlaythroughTest : public ::testing::TestWithParam<eng::Size> {};

TEST_P(SpaPlaythroughTest, CatOneGroomedThroughTenPagesOpensFeedingOnTheMap) {
    bool shots = shotsFolder() && GetParam() == eng::Size{768, 1024};
    SpaSession spa({.window = GetParam(), .pixels = shots});
    shoot(spa, shots, "spa-choice.png");
    spa.chooseCat(1);
    ASSERT_TRUE(spa.panel()) << "choosing a cat brings the tool panel";
    EXPECT_EQ(VelkData::getInstance()->getCatType(), 1);
    shoot(spa, shots, "spa-dirty-cat.png");

    // 1: the comb takes every leaf and every mud clump out of the fur.
    spa.pickUp("tool/tool1/shuzi");
    for (auto& leaf : parts(spa, "zaluan/shuye")) spa.workOver(leaf, 2);
    for (auto& clump : parts(spa, "zaluan/wuni")) spa.workOver(clump, 2);
    spa.drop();
    spa.game.step(0.6f);
    EXPECT_TRUE(spa.step(STEP_LEAVES));
    EXPECT_TRUE(spa.step(STEP_MUD));

    // 2: shampoo rubbed over a foam area.
    spa.goToPage(2);
    auto areas = named(parts(spa, "paopao"), "paopao");
    ASSERT_FALSE(areas.empty());
    spa.use("tool/tool2/xifaye1", areas.front(), 9);
    EXPECT_EQ(parts(spa, "paopao").size(), areas.size() + 3) << "three bubbles for nine moves";

    // 3: the shower rinses dust and foam and wets the fur.
    spa.goToPage(3);
    spa.pickUp("tool/tool3/pentou");
    spa.workOver(spa.cat("zaluan/hui"), 12);
    for (auto& bubble : parts(spa, "paopao"))
        if (bubble->getName() != "paopao") spa.workOver(bubble, 1);
    for (auto& drop : parts(spa, "shuizhu")) spa.workOver(drop, 1);
    spa.drop();
    spa.game.step(0.6f);
    EXPECT_EQ(spa.cat("zaluan/hui")->getOpacity(), 1);
    EXPECT_EQ(named(parts(spa, "paopao"), "").size(), 0u) << "the foam is rinsed away";

    // 4 and 5: the towel and the dryer take the water away.
    spa.goToPage(4);
    spa.pickUp("tool/tool4/maojin");
    for (auto& drop : parts(spa, "shuizhu")) spa.workOver(drop, 1);
    spa.drop();
    spa.goToPage(5);
    spa.use("tool/tool5/chuifengji", spa.cat("mao"), 6);
    spa.game.step(0.6f);
    for (auto& drop : parts(spa, "shuizhu")) EXPECT_EQ(drop->getOpacity(), 1) << drop->getName();

    // 6 and 7: the mask, a strawberry on each eye, the clock, the slices tapped away.
    spa.goToPage(6);
    spa.use("tool/tool6/mianmo", spa.cat("lian/mianmo"), 1);
    EXPECT_EQ(spa.cat("lian/mianmo")->getOpacity(), 255);
    spa.goToPage(7);
    spa.use("tool/tool7/left_caomei", spa.cat("lian/shuiguoleft"), 1);
    spa.use("tool/tool7/right_caomei", spa.cat("lian/shuiguoright"), 1);
    spa.game.step(2.1f);
    EXPECT_TRUE(spa.scene()->getFruitTimeUp());
    spa.tapNode(spa.cat("lian/shuiguoleft"));
    spa.tapNode(spa.cat("lian/shuiguoright"));
    spa.game.step(1.2f);
    EXPECT_EQ(spa.cat("lian/mianmo")->getOpacity(), 1) << "the mask comes off with the slices";
    EXPECT_TRUE(spa.tool("tool/tool6/mianmo")->isVisible());

    // 8: each ear opened by its marker and cleaned with the cotton bud.
    spa.goToPage(8);
    for (const char* ear : {"left", "right"}) {
        std::string side = ear;
        spa.tapNode(spa.cat(side == "left" ? "tishi_Leftershi" : "tishi_Rightershi"));
        ASSERT_EQ(spa.cat("erduo/" + side + "_kuang")->getOpacity(), 255) << side;
        spa.pickUp("tool/tool8/mianbang");
        spa.workOver(spa.cat("erduo/" + side + "_ni"), 10);
        spa.game.step(0.6f);
        spa.drop();
        spa.game.step(0.6f);
        EXPECT_EQ(spa.cat("zaluan/" + side + "_ershi")->getOpacity(), 1) << side;
    }

    // 9: the paw and both nail close-ups, each opened by its hint, clipped.
    spa.goToPage(9);
    spa.tapNode(spa.cat("tishi3"));
    clipAll(spa, "zhuazi", "chang");
    spa.tapNode(spa.cat("tishi5"));
    clipAll(spa, "zhijia", "changzhijia");
    spa.tapNode(spa.cat("tishi6"));
    clipAll(spa, "zhijia_0", "changzhijia");
    for (int s : {STEP_PAW_CLAWS, STEP_FIRST_NAILS, STEP_SECOND_NAILS}) EXPECT_TRUE(spa.step(s)) << s;

    // 10: the powder box opened, the sparkling puff swept over the cat.
    auto next = VelkButtonLayer::getInstance()->getNextButton();
    spa.goToPage(10);
    spa.tapNode(spa.tool("tool/tool10/mianmo_off"));
    spa.game.step(0.6f);
    EXPECT_FALSE(next->isVisible()) << "not before the last step";
    spa.use("tool/tool10/mianmopu", spa.cat("mao"), 4);
    spa.game.step(0.6f);

    for (int s = 0; s < STEP_COUNT; ++s) EXPECT_TRUE(spa.step(s)) << "step " << s;
    EXPECT_TRUE(VelkData::getInstance()->getMapMask());
    EXPECT_TRUE(next->isVisible());
    shoot(spa, shots, "spa-clean-cat.png");

    spa.game.tapAt(GameHarness::centreOf(*next));
    spa.game.step(4.2f);
    ASSERT_EQ(VelkScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    spa.game.step(1.0f);
    EXPECT_FLOAT_EQ(spa.game.node("playhui")->getScale(), 0) << "the feeding place loses its cover";
    spa.game.tap("play");
    spa.game.step(1.3f);
    EXPECT_EQ(VelkScreenManager::getInstance()->getCurrentScene(), SCENE_PLAY);
    EXPECT_EQ(spa.game.problems(), std::vector<std::string>{});
}

// The tablet the game is drawn for, and a tall phone where the layouts are scaled and centred.
INSTANTIATE_TEST_SUITE_P(Windows, SpaPlaythroughTest,
                         ::testing::Values(eng::Size{768, 1024}, eng::Size{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

}  // namespace
}  // namespace velk::test
