// The makeup scene played as a child plays it, for every cat at a tablet and a tall phone size:
// in through the map's makeup place, then pupils chosen, an eyeliner, an eyeshadow, each of the
// three lashes (the two locked lash brushes opened by reward videos) and a lipstick each chosen
// and painted on, and out through the map button, which leaves the made-up face saved as a
// picture with the lipstick on it. No asset or node may be missing on the way. The spa is not
// played here (its own playthrough does that): the test sets the flag a finished spa leaves,
// then enters feeding from the map, which opens the makeup place. With VELK_MAKEUP_SHOTS set to a folder, the
// screen with the first list open and the made-up face of each run are written there as PNG files.
#include <cstdlib>
#include <filesystem>

#include "MakeupSession.h"
#include "nodes/RenderTexture.h"

namespace velk::test {
namespace {

struct Run {
    int cat;
    eng::Size window;
};

std::string runName(const ::testing::TestParamInfo<Run>& info) {
    return "Cat" + std::to_string(info.param.cat) + "At" +
           std::to_string(static_cast<int>(info.param.window.width)) + "x" +
           std::to_string(static_cast<int>(info.param.window.height));
}

// Enters makeup the way the child does once the spa is done: the map, feeding, the map again.
class MapWalk : public MakeupSession {
public:
    explicit MapWalk(const Run& run)
        : MakeupSession(HarnessOptions{.window = run.window, .pixels = true}, run.cat, false) {
        VelkData::getInstance()->setMapMask(true);
        changeScene("SCENE_MAP");
        game.step(1.2f);
        game.tap("play");
        game.step(1.2f);
        EXPECT_EQ(game.state()["scene"], "SCENE_PLAY");
        game.tap("mainbtn_map");
        game.step(1.2f);
        game.tap("makeup");
        game.step(1.2f);
        game.step(0.8f);  // the panel slides in from its last page
    }
};

// Opens a list from its box or jar, chooses `item` and lets the list settle.
void chooseFrom(MakeupSession& makeup, const std::string& box, int item) {
    makeup.game.tap(box);
    makeup.game.step(1.0f);
    makeup.choose(item);
    makeup.game.step(0.2f);
}

class MakeupPlaythroughTest : public ::testing::TestWithParam<Run> {
protected:
    // With VELK_MAKEUP_SHOTS set, the screen now as makeup-<what>-cat<n>-<W>x<H>.png there.
    void saveShot(MakeupSession& makeup, const std::string& what) const {
        const char* folder = std::getenv("VELK_MAKEUP_SHOTS");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        auto name = "makeup-" + what + "-cat" + std::to_string(GetParam().cat) + "-" +
                    std::to_string(static_cast<int>(GetParam().window.width)) + "x" +
                    std::to_string(static_cast<int>(GetParam().window.height)) + ".png";
        EXPECT_TRUE(makeup.game.screenshot().savePng(std::filesystem::path(folder) / name));
    }
};

TEST_P(MakeupPlaythroughTest, EveryToolPaintsTheFaceAndLeavingSavesIt) {
    MapWalk makeup(GetParam());
    ASSERT_EQ(makeup.game.state()["scene"], "SCENE_MAKEUP");
    ASSERT_TRUE(makeup.scene());
    auto* data = VelkData::getInstance();
    EXPECT_TRUE(data->getMapMakeup()) << "dress-up opens on the next visit to the map";

    chooseFrom(makeup, "tool/tool1/yanjinghe_guan", 3);
    EXPECT_EQ(MakeupSession::pictureOf(makeup.face("tongkong")), "3/zb/tongkong3.png");
    saveShot(makeup, "list");

    chooseFrom(makeup, "tool/tool1/yanxianhe", 5);
    makeup.paint("tool/tool1/yanxianbi", "yanxian", {0.45f, 0.55f, 0.65f});
    EXPECT_GT(MakeupSession::paintedFrom("3/zb/yanxian1.png", "3/zb/yanxian5.png"), 300);

    makeup.goToPage(2);
    chooseFrom(makeup, "tool/tool2/yanyinghe_guan", 7);
    makeup.paint("tool/tool2/yanyingbi", "yanying", {0.55f, 0.65f, 0.75f, 0.85f});
    EXPECT_GT(MakeupSession::paintedFrom("3/zb/yanying0.png", "3/zb/yanying7.png"), 1000);

    makeup.goToPage(3);
    const std::string lashCanvas = "3/zb/yanjiemao0.png";
    chooseFrom(makeup, "tool/tool3/jiemaoshuahe1", 3);
    makeup.paint("tool/tool3/jiemaoshua1", "yanjiemao", {0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
    EXPECT_GT(MakeupSession::paintedFrom(lashCanvas, "3/zb/yanjiemao1_3.png"), 100);
    chooseFrom(makeup, "tool/tool3/jiemaoshuahe2", 1);
    makeup.unlockByVideo("tool/tool3/jiemaoshua2");
    makeup.paint("tool/tool3/jiemaoshua2", "yanjiemao", {0.1f, 0.2f, 0.3f});
    EXPECT_GT(MakeupSession::paintedFrom(lashCanvas, "3/zb/yanjiemao2_1.png"), 30);
    chooseFrom(makeup, "tool/tool3/jiemaoshuahe3", 3);
    makeup.unlockByVideo("tool/tool3/jiemaoshua3");
    makeup.paint("tool/tool3/jiemaoshua3", "yanjiemao", {0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
    EXPECT_GT(MakeupSession::paintedFrom(lashCanvas, "3/zb/yanjiemao3_3.png"), 30);

    makeup.goToPage(4);
    makeup.paint("tool/tool4/kouhong_1", "zui", {0.3f, 0.45f, 0.6f, 0.75f});
    EXPECT_GT(MakeupSession::paintedFrom("3/st/zui.png", "3/zb/kouhong_1.png"), 1000);

    saveShot(makeup, "face");

    // Out through the map button: the made-up face is saved, lipstick and all.
    auto lips = makeup.face("zui");
    const eng::Vec2 lipsOnScreen = GameHarness::centreOf(*lips);
    makeup.game.tap("mainbtn_map");
    auto snapshot = data->getSaveFace();
    ASSERT_TRUE(snapshot) << "leaving makeup saves the face";
    makeup.game.step(1.2f);
    EXPECT_EQ(makeup.game.state()["scene"], "SCENE_MAP");
    makeup.game.screenshot();
    auto picture = snapshot->readPixels();
    ASSERT_FALSE(picture.empty());
    auto lip = picture.pixel(static_cast<int>(lipsOnScreen.x),
                             picture.height() - 1 - static_cast<int>(lipsOnScreen.y));
    EXPECT_GT(lip.a, 200);
    EXPECT_GT(lip.r, lip.g + 80) << "the saved face wears the red lipstick";
    EXPECT_EQ(picture.pixel(2, 2).a, 0) << "only the face is in the picture";
}

INSTANTIATE_TEST_SUITE_P(ThreeCatsTwoSizes, MakeupPlaythroughTest,
                         ::testing::Values(Run{1, {768, 1024}}, Run{2, {768, 1024}}, Run{3, {768, 1024}},
                                           Run{1, {1080, 1920}}, Run{2, {1080, 1920}}, Run{3, {1080, 1920}}),
                         runName);

}  // namespace
}  // namespace velk::test
