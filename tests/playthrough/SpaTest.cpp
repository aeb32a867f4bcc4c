// The spa played through the real binary as a child plays it: the choice screen, cat 1 chosen,
// every page's tool worked over what it cleans, every close-up opened by its hint, until the
// next button appears; its balloons lead to the map, where the feeding place loses its cover.
// The dumps after each step show what the step did; the screenshots of the choice screen, the
// dirty cat and the clean cat stay in the test's output folder.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "Playthrough.h"

namespace velk::playthrough {
namespace {

using Layer = Dump::Layer;
using Calls = std::vector<std::string>;

class Spa : public Playthrough {};

std::string opacitiesOf(const std::vector<Dump::Match>& matches) {
    std::ostringstream out;
    for (const auto& m : matches) out << m.node->value("opacity", -1) << " ";
    return out.str();
}

// Every node the path matches has the opacity, and there are as many as in `before`.
void expectAllAt(const Dump& d, const Dump& before, const std::string& path, int opacity) {
    auto matches = d.all(path);
    EXPECT_FALSE(matches.empty()) << d.file() << ": nothing matches " << path;
    EXPECT_EQ(matches.size(), before.all(path).size()) << d.file() << ": " << path;
    for (const auto& m : matches)
        if (m.node->value("opacity", -1) != opacity) {
            ADD_FAILURE() << d.file() << ": " << path << " should all be at opacity " << opacity
                          << ", they are " << opacitiesOf(matches);
            return;
        }
}

size_t bubbles(const Dump& d) {
    size_t n = 0;
    for (const auto& child : d.node("Cat/paopao").value("children", Json::array()))
        n += child.value("name", "") != "paopao";
    return n;
}

double width(const Json& node) {
    return node.value("bounds", Json::object()).value("width", -1.0);
}

// How far apart two screenshots are around a point (y up): the summed difference of their mean
// red, green and blue over a 9 x 9 block, so fine detail in the art does not decide it.
int colourDistance(const eng::Image& a, const eng::Image& b, Point p) {
    int sum[3] = {0, 0, 0};
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            int x = static_cast<int>(p.x) + dx, y = a.height() - 1 - static_cast<int>(p.y) + dy;
            auto pa = a.pixel(x, y), pb = b.pixel(x, y);
            sum[0] += pa.r - pb.r;
            sum[1] += pa.g - pb.g;
            sum[2] += pa.b - pb.b;
        }
    return (std::abs(sum[0]) + std::abs(sum[1]) + std::abs(sum[2])) / 81;
}

TEST_F(Spa, CatOneGroomedToTheEndOpensFeedingOnTheMap) {
    ASSERT_NO_FATAL_FAILURE(play("spa-grooming.txt"));

    // The choice screen: cat 1 shown, the others switched off, only the forward arrow live.
    auto choice = dump("choice.json");
    EXPECT_TRUE(choice.shown("xuanmao")) << choice.file();
    EXPECT_FALSE(choice.shown("Cat")) << choice.file();
    EXPECT_EQ(choice.opacity("xuanmao/cat1"), 255) << choice.file();
    EXPECT_EQ(choice.opacity("xuanmao/cat2"), 1) << choice.file();
    EXPECT_EQ(choice.opacity("xuanmao/cat3"), 1) << choice.file();
    EXPECT_EQ(choice.opacity("root/next"), 255) << choice.file();
    EXPECT_EQ(choice.opacity("root/last"), 1) << choice.file();

    // The chosen cat, dirty, then the state each step leaves it in.
    auto dirty = dump("dirty.json");
    EXPECT_TRUE(dirty.shown("Cat")) << dirty.file();
    EXPECT_EQ(dirty.node("Cat/mao").value("picture", ""), "1hl/MAO/mao_1.png") << dirty.file();
    for (const char* dirt : {"zaluan/shuye/shuye", "zaluan/wuni/wuni", "zaluan/hui"})
        expectAllAt(dirty, dirty, dirt, 255);
    struct Step {
        const char* file;
        const char* path;
        int opacity;
    };
    const Step steps[] = {
        {"combed.json", "zaluan/shuye/shuye", 1},
        {"combed.json", "zaluan/wuni/wuni", 1},
        {"showered.json", "zaluan/hui", 1},
        {"showered.json", "Cat/shuizhu/shuizhu", 255},
        {"showered.json", "Cat/shuizhu/lianshi", 255},
        {"dried.json", "Cat/shuizhu/shuizhu", 1},
        {"dried.json", "Cat/shuizhu/lianshi", 1},
        {"masked.json", "lian/mianmo", 255},
        {"slices.json", "lian/shuiguoleft", 255},
        {"slices.json", "lian/shuiguoright", 255},
        {"unmasked.json", "lian/mianmo", 1},
        {"unmasked.json", "lian/shuiguoleft", 1},
        {"unmasked.json", "lian/shuiguoright", 1},
        {"ears.json", "zaluan/left_ershi", 1},
        {"ears.json", "zaluan/right_ershi", 1},
        {"claws.json", "zhuazi/chang", 0},
        {"claws.json", "zhijia/changzhijia", 0},
        {"claws.json", "zhijia_0/changzhijia", 0},
    };
    for (const auto& s : steps) expectAllAt(dump(s.file), dirty, s.path, s.opacity);
    EXPECT_EQ(bubbles(dump("shampooed.json")), 3u) << "a bubble for every third of nine moves";
    EXPECT_EQ(bubbles(dump("showered.json")), 0u) << "the shower rinses the bubbles away";
    EXPECT_TRUE(dump("unmasked.json").shown("tool/tool6/mianmo")) << "the mask is back in the panel";
    EXPECT_FALSE(dump("claws.json").shown("mainbtn_next")) << "not done before the last step";

    // Done: the next button, and the spa marked finished for the map.
    auto clean = dump("clean.json");
    EXPECT_TRUE(clean.shown("mainbtn_next")) << clean.file();
    auto done = state("clean-state.json")["values"];
    EXPECT_EQ(done["MapMask"], true);
    EXPECT_EQ(done["MapMaskFirst"], true);

    // Eight balloons, two of each colour, on their way up; the map 3 s after the tap.
    auto balloons = dump("balloons.json");
    for (const char* picture : {"common/qiu1.png", "common/qiu2.png", "common/qiu3.png", "common/qiu4.png"}) {
        auto pictures = picturesUnder(balloons.layer(Layer::Buttons));
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), picture), 2)
            << balloons.file() << ": " << picture;
    }
    EXPECT_EQ(sceneIn("leaving.json"), "SCENE_MAP");

    // On the map the feeding cover shrinks away with a burst, once; then the place opens.
    auto unlocking = dump("map-unlocking.json");
    double full = width(unlocking.node("play"));
    EXPECT_GT(width(unlocking.node("playhui")), 0) << unlocking.file() << ": the cover is shrinking";
    EXPECT_LT(width(unlocking.node("playhui")), full) << unlocking.file() << ": the cover is shrinking";
    auto open = dump("map-open.json");
    EXPECT_EQ(width(open.node("playhui")), 0) << open.file() << ": the cover is gone";
    EXPECT_NE(open.find("makeuphui"), nullptr) << open.file();
    EXPECT_GT(width(open.node("makeuphui")), 0) << open.file() << ": makeup is still covered";
    EXPECT_EQ(state("map-state.json")["values"]["MapMaskFirst"], false) << "the unlock is shown once";
    EXPECT_EQ(sceneIn("feeding.json"), "SCENE_PLAY");

    const Calls expected = {"hideAdmobJNI",                                                // logo
                            "hideAdmobJNI", "showAdmobJNI",                                // home
                            "hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI",           // map
                            "hideAdmobJNI", "showAdmobJNI", "showAdmobInterstitialAdJNI",  // spa
                            "hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI",           // map
                            "hideAdmobJNI"};                                               // feeding
    EXPECT_EQ(hostCalls(), expected) << output("host.log");

    // The pictures agree with the dumps: the title over the carousel goes with the choice, and
    // where each leaf and clump of mud sat on the dirty cat the clean cat shows its fur.
    auto choiceShot = screenshot("choice.png");
    auto dirtyShot = screenshot("dirty.png");
    auto cleanShot = screenshot("clean.png");
    ASSERT_TRUE(choiceShot && dirtyShot && cleanShot);
    Point title = centreOf(choice.node("xuanmao/title"));
    EXPECT_GT(colourDistance(*choiceShot, *dirtyShot, title), 60)
        << "choice.png and dirty.png at the title (" << title.x << ", " << title.y << ")";
    for (const char* dirt : {"zaluan/shuye/shuye", "zaluan/wuni/wuni"})
        for (const auto& m : dirty.all(dirt)) {
            Point p = centreOf(*m.node);
            EXPECT_GT(colourDistance(*dirtyShot, *cleanShot, p), 60)
                << "dirty.png and clean.png at " << dirt << " (" << p.x << ", " << p.y << ")";
        }
}

}  // namespace
}  // namespace velk::playthrough
