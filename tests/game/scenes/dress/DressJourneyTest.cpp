// Dress-up entered as a child enters it: the spa's flag set as a finished spa leaves it (the
// spa has its own playthrough), then the map's feeding place, the map, the makeup place with
// blue pupils and a red lipstick painted on, out through the map button, and the map's
// dress-up place. The cat in dress-up wears the face made up a moment ago, and the map's show
// place opens on the next visit. With VELK_DRESS_SHOTS set, the made-up cat in a dress is
// written there.
#include <cstdlib>
#include <filesystem>

#include "DressSession.h"
#include "scenes/makeup/MakeupSession.h"

namespace velk::test {
namespace {

TEST(DressJourney, TheFaceMadeUpInMakeupIsWornInDressUp) {
    const char* shots = std::getenv("VELK_DRESS_SHOTS");
    MakeupSession makeup({.pixels = true}, 2, false);
    GameHarness& game = makeup.game;
    auto* data = VelkData::getInstance();
    data->setMapMask(true);
    changeScene("SCENE_MAP");
    game.step(1.2f);
    for (const char* place : {"play", "mainbtn_map", "makeup"}) {
        game.tap(place);
        game.step(1.2f);
    }
    game.step(0.8f);
    ASSERT_EQ(game.state()["scene"], "SCENE_MAKEUP");
    game.tap("tool/tool1/yanjinghe_guan");
    game.step(1.0f);
    makeup.choose(3);
    game.step(0.2f);
    makeup.goToPage(4);
    makeup.paint("tool/tool4/kouhong_1", "zui", {0.3f, 0.45f, 0.6f, 0.75f});
    game.tap("mainbtn_map");
    game.step(1.2f);
    ASSERT_TRUE(data->getSaveFace()) << "leaving makeup saved the face";
    game.tap("dressup");
    game.step(1.2f);
    ASSERT_EQ(game.state()["scene"], "SCENE_DRESS");

    auto scene = std::dynamic_pointer_cast<DressView>(VelkMainLayer::getInstance()->getUINode());
    ASSERT_TRUE(scene);
    auto face = eng::childAtPath(scene->getCat(), "face");
    ASSERT_EQ(face->getChildren().size(), 1u);
    EXPECT_EQ(face->getChildren()[0], data->getSaveFace()) << "the made-up face, not the cat's own";
    EXPECT_TRUE(data->getMapDress()) << "the show opens on the next visit to the map";
    EXPECT_TRUE(data->getMapDressFirst());

    data->setLianYiQun(1);
    scene->address2();
    game.step(1.0f);  // the sparkle settles
    if (shots && *shots) {
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(game.screenshot().savePng(std::filesystem::path(shots) / "dress-made-up-cat2.png"));
    }
}

}  // namespace
}  // namespace velk::test
