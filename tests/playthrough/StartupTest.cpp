// Start-up and scene switching as a player sees them: the logo, then each switch's loading view
// over the old scene, alone, and over the new view, frame by frame; the scene named in the
// state files; and the banner and interstitial calls the host hears at every switch.
#include "Playthrough.h"

namespace velk::playthrough {
namespace {

using Layer = Dump::Layer;
using Calls = std::vector<std::string>;

class Startup : public Playthrough {};

TEST_F(Startup, LogoThenHomeAndMapThroughTheLoadingView) {
    ASSERT_NO_FATAL_FAILURE(play("startup.txt"));

    auto logo = dump("logo.json");
    EXPECT_TRUE(hasPicture(logo.layer(Layer::Main), "logo.png")) << logo.file() << ": the logo sprite";
    EXPECT_FALSE(hasPicture(logo.layer(Layer::Effects), "loading.png"))
        << logo.file() << ": the first scene is built without a loading view";
    EXPECT_EQ(sceneIn("logo-state.json"), "SCENE_LOGO");
    EXPECT_EQ(sceneIn("request.json"), "SCENE_HOME") << "the logo asks for home at 0.5 s";

    // Seconds after the request: what the main and background layers hold, and the loading view.
    struct Moment {
        const char* file;
        bool logo, home, loading;
    };
    const Moment moments[] = {
        {"switch-0.000.json", true, false, true},  {"switch-0.183.json", true, false, true},
        {"switch-0.200.json", false, false, true}, {"switch-0.983.json", false, false, true},
        {"switch-1.000.json", false, true, true},  {"switch-1.083.json", false, true, true},
        {"switch-1.100.json", false, true, false},
    };
    for (const auto& m : moments) {
        auto d = dump(m.file);
        const auto& main = d.layer(Layer::Main);
        EXPECT_EQ(hasPicture(main, "logo.png"), m.logo) << d.file() << ": the logo view";
        EXPECT_EQ(hasPicture(main, "kaichang/title.png"), m.home) << d.file() << ": the home view";
        EXPECT_EQ(hasPicture(d.layer(Layer::Background), "kaichang/beijing.png"), m.home)
            << d.file() << ": the home background";
        EXPECT_EQ(hasPicture(d.layer(Layer::Effects), "loading.png"), m.loading)
            << d.file() << ": the loading view";
        if (!m.logo && !m.home) {
            EXPECT_TRUE(main.value("children", Json::array()).empty())
                << d.file() << ": the main layer is empty";
        }
    }

    EXPECT_EQ(sceneIn("home-state.json"), "SCENE_HOME");
    EXPECT_EQ(sceneIn("map-state.json"), "SCENE_MAP");
    EXPECT_EQ(sceneIn("home-again-state.json"), "SCENE_HOME");

    // Every switch hides the banner and every scene but the logo shows it; the first home has
    // no interstitial, the map and the second home have one.
    const Calls expected = {"hideAdmobJNI",                                        // logo
                            "hideAdmobJNI", "showAdmobJNI",                        // home
                            "hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI",   // map
                            "hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI"};  // home again
    EXPECT_EQ(hostCalls(), expected) << output("host.log");
}

}  // namespace
}  // namespace velk::playthrough
