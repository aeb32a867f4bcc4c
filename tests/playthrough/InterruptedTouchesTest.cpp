// A phone's touches through the real binary: after the spa's playthrough (which finishes the spa,
// opening the map place by place), every scene with a tool panel and the show meets a touch the
// system cancels mid-drag, a second finger, a trip to the background, and a finger on the map
// button leaving a scene mid-stroke; after each the map button reaches the map, and no dragged
// copy is left on the overlay.
#include <fstream>
#include <sstream>

#include "Playthrough.h"

namespace velk::playthrough {
namespace {

namespace fs = std::filesystem;

class InterruptedTouches : public Playthrough {};

std::string readScript(const std::string& name) {
    std::ifstream in(fs::path(PLAYTHROUGH_SCRIPTS) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Children of the effects overlay (the fourth of the scene's children: the makeup's paint joins
// the scene after the root layers) tagged as the copy a finger drags.
int draggedCopies(const Dump& d) {
    const Json& layers = d.root()["children"];
    EXPECT_GE(layers.size(), 4u) << d.file();
    int count = 0;
    if (layers.size() >= 4)
        for (const auto& child : layers[3].value("children", Json::array()))
            count += child.value("tag", -1) == 10000;
    return count;
}

TEST_F(InterruptedTouches, EveryPanelSceneAndTheShowStillLeadToTheMap) {
    {
        std::ofstream script(output("interrupted-run.txt"));
        script << readScript("spa-grooming.txt") << readScript("interrupted-touches.txt");
    }
    ASSERT_NO_FATAL_FAILURE(play(output("interrupted-run.txt").string()));

    for (const char* left :
         {"feed-left.json", "makeup-left.json", "dress-left.json", "show-left.json", "spa-left.json"})
        EXPECT_EQ(sceneIn(left), "SCENE_MAP") << left;
    for (const char* cancelled :
         {"feed-cancelled.json", "makeup-cancelled.json", "dress-interrupted.json", "spa-cancelled.json"})
        EXPECT_EQ(draggedCopies(dump(cancelled)), 0) << cancelled;

    EXPECT_TRUE(dump("feed-cancelled.json").shown("tool/tool2/tuoba")) << "the broom is home";
    EXPECT_TRUE(dump("makeup-cancelled.json").shown("tool/tool1/yanxianbi")) << "the pen is home";
    EXPECT_TRUE(dump("spa-cancelled.json").shown("tool/tool3/pentou")) << "the shower is home";

    // The second finger moved 216 pixels over the cat; the first only 6.
    const Point before = centreOf(dump("show-before.json").node("cat"));
    const Point after = centreOf(dump("show-two-fingers.json").node("cat"));
    EXPECT_NEAR(after.x - before.x, 6, 1);
    EXPECT_NEAR(after.y - before.y, 0, 1);
}

}  // namespace
}  // namespace velk::playthrough
