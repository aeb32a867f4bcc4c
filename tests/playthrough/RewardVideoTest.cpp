// The reward-video exchange end to end with the simulated host: the spa's locked tools wear
// padlocks and cannot be picked up; a tap with no video ready shows the fail dialog; with one
// ready the spinner covers the game while the host plays it, and when it closes the tapped tool
// alone loses its padlock and works like any other.
#include <map>

#include "Playthrough.h"

namespace velk::playthrough {
namespace {

using Layer = Dump::Layer;

class RewardVideo : public Playthrough {};

void expectLocked(const Dump& d, const std::map<std::string, bool>& tools) {
    for (const auto& [tool, locked] : tools)
        EXPECT_EQ(d.find(tool + "/lock") != nullptr, locked) << d.file() << ": the padlock of " << tool;
}

bool hasNode(const Json& node, const std::string& name) {
    if (node.value("name", "") == name) return true;
    for (const auto& child : node.value("children", Json::array()))
        if (hasNode(child, name)) return true;
    return false;
}

TEST_F(RewardVideo, ALockedToolIsBoughtWithAVideoOnlyWhenOneIsReady) {
    ASSERT_NO_FATAL_FAILURE(play("reward-video.txt"));

    // The lock table's three spa tools are locked; their twins serve the same steps unlocked.
    auto locked = dump("locked.json");
    EXPECT_EQ(locked.all("lock").size(), 3u) << locked.file() << ": padlocks in the spa";
    expectLocked(locked, {{"xifaye2", true},
                          {"chengzi", true},
                          {"xiangjiao", true},
                          {"xifaye1", false},
                          {"chengzi2", false},
                          {"xiangjiao2", false}});
    EXPECT_EQ(dump("locked-drag.json").opacity("lian/shuiguoright"), 1) << "a locked orange is not picked up";

    // The tap with a video ready: the spinner, the thing remembered, the host asked for a video.
    auto playing = dump("playing.json");
    const auto& spinner = playing.node("video_loading");
    EXPECT_TRUE(hasPicture(spinner, "ministore/video_loading.png")) << playing.file();
    EXPECT_TRUE(hasNode(playing.layer(Layer::Effects), "video_loading")) << playing.file();
    EXPECT_EQ(state("playing-state.json")["values"]["OpenLock"], "chengzi");
    EXPECT_EQ(state("playing-state.json")["values"]["RewardVideoSuccess"], false);

    // The spinner swallows touches: the tap on the locked banana while the video played did nothing.
    auto still = dump("still-playing.json");
    EXPECT_TRUE(hasNode(still.layer(Layer::Effects), "video_loading")) << still.file();
    EXPECT_FALSE(hasNode(still.layer(Layer::Effects), "ok")) << still.file() << ": no fail dialog";

    // Closed after 2 s, the padlock goes 0.5 s later, and only the orange's.
    auto closed = dump("closed.json");
    EXPECT_FALSE(hasNode(closed.layer(Layer::Effects), "video_loading")) << closed.file();
    expectLocked(closed, {{"chengzi", true}});
    expectLocked(dump("unlocked.json"), {{"chengzi", false}, {"xiangjiao", true}, {"xifaye2", true}});
    EXPECT_TRUE(state("unlocked-state.json")["values"]["OpenLock"].is_null());

    // No video ready: the fail dialog, closed by its "ok", and the banana still locked.
    auto fail = dump("fail.json");
    const auto& effects = fail.layer(Layer::Effects);
    EXPECT_TRUE(hasPicture(effects, "ministore/videofail_bg.png")) << fail.file() << ": the fail dialog";
    EXPECT_TRUE(hasPicture(effects, "ministore/videofail_ok.png")) << fail.file() << ": its ok button";
    EXPECT_FALSE(hasNode(effects, "video_loading")) << fail.file();
    auto failClosed = dump("fail-closed.json");
    EXPECT_FALSE(hasNode(failClosed.layer(Layer::Effects), "ok")) << failClosed.file();
    expectLocked(failClosed, {{"xiangjiao", true}});

    // The next video buys the banana; the shampoo, never tapped, keeps its padlock.
    expectLocked(dump("banana-unlocked.json"), {{"xiangjiao", false}, {"chengzi", false}, {"xifaye2", true}});
    auto eyes = dump("fruit-on-eyes.json");
    EXPECT_EQ(eyes.opacity("lian/shuiguoright"), 255) << eyes.file();
    EXPECT_EQ(eyes.node("lian/shuiguoright").value("picture", ""), "1hl/4/shuiguo2.png") << eyes.file();
    EXPECT_EQ(eyes.opacity("lian/shuiguoleft"), 255) << eyes.file();
    EXPECT_EQ(eyes.node("lian/shuiguoleft").value("picture", ""), "1hl/4/shuiguo1.png") << eyes.file();

    // Two videos asked for, each only once one was ready; the failed tap asked the host nothing.
    std::vector<std::string> videos;
    for (auto& line : hostLines())
        if (line.find("eward") != std::string::npos) videos.push_back(line);
    EXPECT_EQ(videos,
              (std::vector<std::string>{"reward video ready", "showRewardVideoJNI", "reward video playing",
                                        "reward video closed", "reward video ready", "showRewardVideoJNI",
                                        "reward video playing", "reward video closed"}))
        << output("host.log");
}

}  // namespace
}  // namespace velk::playthrough
