// The title screen, the map and the buttons that stay across scenes, played through: buttons
// that are not live yet, covered places, the settings column folded out and in, the navigation
// buttons each scene shows, and the back key.
#include <cmath>
#include <map>

#include "Playthrough.h"

namespace velk::playthrough {
namespace {

using Layer = Dump::Layer;
using Calls = std::vector<std::string>;

class TitleAndMap : public Playthrough {};

// Which of the named buttons a dump shows (the button, its menu and the layer all visible).
void expectShown(const Dump& d, const std::map<std::string, bool>& buttons) {
    for (const auto& [name, shown] : buttons) EXPECT_EQ(d.shown(name), shown) << d.file() << ": " << name;
}

double x(const Json& node) {
    return node["bounds"].value("x", NAN);
}
double y(const Json& node) {
    return node["bounds"].value("y", NAN);
}

TEST_F(TitleAndMap, LiveButtonsCoveredPlacesAndTheButtonsOfEachScene) {
    ASSERT_NO_FATAL_FAILURE(play("title-map.txt"));

    // Start and common are at scale 0 at first, so the early taps met nothing.
    auto early = dump("home-early.json");
    EXPECT_EQ(early.node("start")["bounds"].value("width", -1.0), 0) << early.file();
    EXPECT_EQ(early.node("common")["bounds"].value("width", -1.0), 0) << early.file();
    EXPECT_EQ(sceneIn("home-early-state.json"), "SCENE_HOME");
    EXPECT_EQ(sceneIn("map-after-covered-state.json"), "SCENE_MAP");
    EXPECT_FALSE(hasPicture(dump("map-after-covered.json").layer(Layer::Effects), "loading.png"))
        << "a tap on a covered place starts no switch";
    EXPECT_EQ(sceneIn("spa-request-state.json"), "SCENE_MASK");

    // One common page (the late tap), more games at once, each once the grown-ups' gate is
    // answered, and one switch each to the map and the spa.
    const Calls expected = {"hideAdmobJNI",  // logo
                            "hideAdmobJNI",
                            "showAdmobJNI",  // home
                            "hasParentalGate -> false",
                            "onMore",  // its buttons
                            "hasParentalGate -> false",
                            "onCommon",
                            "hideAdmobJNI",
                            "showAdmobJNI",
                            "showChartBoostJNI",  // map
                            "hideAdmobJNI",
                            "showAdmobJNI",
                            "showAdmobInterstitialAdJNI"};  // spa
    EXPECT_EQ(hostCalls(), expected) << output("host.log");

    // The navigation layer: hidden on the title; on the map without map and next; in the spa
    // with map, next waiting for the end of the spa. The back button shows nowhere.
    struct Scene {
        const char* file;
        std::map<std::string, bool> buttons;
    };
    const Scene scenes[] = {
        {"home.json",
         {{"mainbtn_set_on", false},
          {"mainbtn_more", false},
          {"mainbtn_map", false},
          {"mainbtn_next", false}}},
        {"map.json",
         {{"mainbtn_set_on", true},
          {"mainbtn_more", true},
          {"mainbtn_map", false},
          {"mainbtn_next", false},
          {"mainbtn_last", false}}},
        {"spa.json",
         {{"mainbtn_set_on", true},
          {"mainbtn_more", true},
          {"mainbtn_map", true},
          {"mainbtn_next", false},
          {"mainbtn_last", false}}},
    };
    for (const auto& s : scenes) expectShown(dump(s.file), s.buttons);
    EXPECT_FALSE(dump("home.json").layer(Layer::Buttons).value("visible", true))
        << "home.json: the button layer";

    // Folded out: the close button in place of the open one, home beside it, and below it a
    // column one button height plus 10 apart: music, save, common, more games.
    auto open = dump("settings-open.json");
    expectShown(open, {{"mainbtn_set_on", false},
                       {"mainbtn_set_off", true},
                       {"mainbtn_home", true},
                       {"mainbtn_music_on", true},
                       {"mainbtn_music_off", false},
                       {"mainbtn_save", true},
                       {"mainbtn_common", true},
                       {"mainbtn_more", true},
                       {"mainbtn_map", false}});
    const auto& set = open.node("mainbtn_set_off");
    double step = set["bounds"].value("height", NAN) + 10;
    EXPECT_NEAR(x(open.node("mainbtn_home")) - x(set), set["bounds"].value("width", NAN) + 10, 0.5)
        << open.file() << ": home beside the settings button";
    const char* column[] = {"mainbtn_music_on", "mainbtn_save", "mainbtn_common", "mainbtn_more"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x(open.node(column[i])), x(set), 0.5) << open.file() << ": " << column[i];
        EXPECT_NEAR(y(open.node(column[i])), y(set) - (i + 1) * step, 0.5)
            << open.file() << ": " << column[i];
    }

    // Folded in: only the open button and more games, one step below it, are left.
    auto closed = dump("settings-closed.json");
    expectShown(closed, {{"mainbtn_set_on", true},
                         {"mainbtn_set_off", false},
                         {"mainbtn_home", false},
                         {"mainbtn_music_on", false},
                         {"mainbtn_music_off", false},
                         {"mainbtn_save", false},
                         {"mainbtn_common", false},
                         {"mainbtn_more", true}});
    EXPECT_NEAR(y(closed.node("mainbtn_more")), y(closed.node("mainbtn_set_on")) - step, 0.5)
        << closed.file();
}

class BackKey : public Playthrough {};

TEST_F(BackKey, FirstOpensTheCommonPageEveryLaterOneTheExitPrompt) {
    ASSERT_NO_FATAL_FAILURE(play("back-key.txt"));
    Calls pages;
    for (auto& call : hostCalls())
        if (call == "showCommon" || call == "showExit") pages.push_back(call);
    EXPECT_EQ(pages, (Calls{"showCommon", "showExit", "showExit"})) << output("host.log");
    EXPECT_EQ(state("first-back-state.json")["values"]["IsCommon"], true);
    EXPECT_EQ(sceneIn("third-back-state.json"), "SCENE_HOME") << "the back key switches nothing";
}

}  // namespace
}  // namespace velk::playthrough
