// The navigation buttons: where they sit at any window size, which ones each scene shows, the
// settings fold-out, the music switch, what each button does, and the next button's farewell.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "director/Director.h"
#include "kit/VelkButtonLayer.h"
#include "kit/VelkMainLayer.h"
#include "kit/VelkScreenManager.h"
#include "kit/buttons/NavigationSteps.h"
#include "nodes/Sprite.h"
#include "scenes/map/MapView.h"
#include "services/sound/VelkSoundManager.h"

namespace velk::test {
namespace {

// Every move of the settings column takes 0.3 s.
constexpr float kFold = 0.3f;

VelkButtonLayer& layer() {
    return *VelkButtonLayer::getInstance();
}

eng::NodePtr button(GameHarness& game, const std::string& name) {
    const char* menu = name == "mainbtn_next" || name == "mainbtn_last" ? "ways/" : "settings/";
    return game.node(menu + name);
}

// One step down the column: the settings picture's height and the gap, on the small scale.
float step() {
    return (layer().getChildByName("settings")->getChildByName("mainbtn_set_on")->getContentSize().height +
            10) *
           VelkScreenManager::getScreenSmallScale();
}

size_t clicks(const GameHarness& game) {
    auto effects = game.sounds("effect");
    return static_cast<size_t>(std::count(effects.begin(), effects.end(), "click_btn.mp3"));
}

std::vector<eng::SpritePtr> balloons() {
    std::vector<eng::SpritePtr> out;
    for (auto& child : layer().getChildren())
        if (auto sprite = std::dynamic_pointer_cast<eng::Sprite>(child)) out.push_back(sprite);
    return out;
}

TEST(ButtonLayer, SitsAtTheTopCornersAtAnyWindowSize) {
    for (eng::Size window : {eng::Size{768, 1024}, eng::Size{1080, 1920}, eng::Size{1024, 768}}) {
        SCOPED_TRACE(testing::PrintToString(window));
        GameHarness game({.window = window});
        EXPECT_FALSE(layer().isVisible()) << "hidden on the logo";
        EXPECT_EQ(clicks(game), 1u) << "the column folds in once at start-up";
        const float s = VelkScreenManager::getScreenSmallScale(),
                    big = VelkScreenManager::getScreenBigScale();
        auto next = layer().getNextButton(), last = layer().getLastButton();
        const float row = window.height - 180 * big;
        EXPECT_VEC2_NEAR(next->getPosition(),
                         eng::Vec2(window.width - (next->getContentSize().width / 2 + 10) * s, row), 1e-3);
        EXPECT_VEC2_NEAR(last->getPosition(), eng::Vec2((last->getContentSize().width / 2 + 10) * s, row),
                         1e-3);
        EXPECT_VEC2_NEAR(layer().getChildByName("settings")->getPosition(),
                         last->getPosition() - eng::Vec2(0, s), 1e-3);
        for (auto& item : layer().getChildByName("settings")->getChildren())
            EXPECT_FLOAT_EQ(item->getScale(), s);
    }
}

TEST(ButtonLayer, EachSceneShowsItsButtons) {
    PlainSceneViews plain;
    GameHarness game;
    struct Visit {
        CURRENTSCENE scene;
        bool layerShown, next, last, map;
    };
    // Logo and title hide the layer and leave next and back as they were: back is shown only
    // until the first scene that shows the layer.
    const Visit visits[] = {
        {SCENE_HOME, false, true, true, true},  {SCENE_PLAY, true, true, false, true},
        {SCENE_HOME, false, true, false, true}, {SCENE_MAP, true, false, false, false},
        {SCENE_MASK, true, false, false, true}, {SCENE_DRESS, true, true, false, true},
        {SCENE_SHOW, true, false, false, true}, {SCENE_MAKEUP, true, true, false, true},
        {SCENE_MAP, true, false, false, false},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(std::string(sceneName(v.scene)));
        enter(game, v.scene);
        EXPECT_EQ(layer().isVisible(), v.layerShown);
        EXPECT_EQ(button(game, "mainbtn_next")->isVisible(), v.next);
        EXPECT_EQ(button(game, "mainbtn_last")->isVisible(), v.last);
        EXPECT_EQ(button(game, "mainbtn_map")->isVisible(), v.map);
        EXPECT_TRUE(button(game, "mainbtn_set_on")->isVisible());
        EXPECT_TRUE(button(game, "mainbtn_more")->isVisible());
    }
}

TEST(ButtonLayer, TheColumnFoldsOutAndBackIntoItsPlaces) {
    ActivityStandIns activities;
    GameHarness game;
    enter(game, SCENE_PLAY);
    const float s = VelkScreenManager::getScreenSmallScale(), u = step();
    const float right = (button(game, "mainbtn_set_on")->getContentSize().width + 10) * s;
    struct Place {
        const char* name;
        eng::Vec2 open;
        bool shownOpen;
        eng::Vec2 folded;
        bool shownFolded;
    };
    const Place places[] = {
        {"mainbtn_set_on", {0, 0}, false, {0, 0}, true},
        {"mainbtn_set_off", {0, 0}, true, {0, 0}, false},
        {"mainbtn_home", {right, 0}, true, {0, 0}, false},
        {"mainbtn_music_on", {0, -u}, true, {0, 0}, false},
        {"mainbtn_music_off", {0, -u}, false, {0, 0}, false},
        {"mainbtn_save", {0, -2 * u}, true, {0, 0}, false},
        {"mainbtn_common", {0, -3 * u}, true, {0, 0}, false},
        {"mainbtn_more", {0, -4 * u}, true, {0, -u}, true},
        {"mainbtn_map", {0, -5 * u}, true, {0, -2 * u}, true},
    };
    auto check = [&](bool open) {
        EXPECT_EQ(layer().getIsSetOpen(), open);
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(p.name) + (open ? " open" : " folded"));
            auto b = button(game, p.name);
            EXPECT_VEC2_NEAR(b->getPosition(), open ? p.open : p.folded, 1e-3);
            EXPECT_EQ(b->isVisible(), open ? p.shownOpen : p.shownFolded);
            EXPECT_NEAR(b->getScale(), s, 1e-6);
        }
    };
    // A frame before the column's 0.3 s: map has not reached its place, the other settings
    // button is not shown yet.
    auto onTheWay = [&](bool open) {
        game.step(kFold - GameHarness::kFrame);
        auto map = button(game, "mainbtn_map");
        EXPECT_GT((map->getPosition() - (open ? eng::Vec2{0, -5 * u} : eng::Vec2{0, -2 * u})).length(),
                  1e-3f);
        EXPECT_FALSE(button(game, open ? "mainbtn_set_off" : "mainbtn_set_on")->isVisible());
        game.frames(1);
    };
    check(false);
    game.clearSounds();
    game.tap("settings/mainbtn_set_on");
    EXPECT_TRUE(layer().getIsSetOpen()) << "open from the tap on";
    onTheWay(true);
    check(true);
    game.tap("settings/mainbtn_set_off");
    onTheWay(false);
    check(false);
    EXPECT_EQ(clicks(game), 2u);
}

TEST(ButtonLayer, AfterTheMusicIsTurnedOffTheColumnShowsOnlyMusicOff) {
    ActivityStandIns activities;
    GameHarness game;
    enter(game, SCENE_MAKEUP);
    auto musicOn = button(game, "mainbtn_music_on"), musicOff = button(game, "mainbtn_music_off");
    auto unfold = [&] {
        game.tap("settings/mainbtn_set_on");
        game.step(kFold);
    };
    unfold();
    game.clearSounds();
    game.tap("settings/mainbtn_music_on");
    EXPECT_FALSE(VelkSoundManager::getInstance()->getIsSound());
    EXPECT_FALSE(musicOn->isVisible());
    EXPECT_TRUE(musicOff->isVisible());
    EXPECT_TRUE(layer().getIsSetOpen()) << "the music buttons leave the column open";
    std::vector<std::string> actions;
    for (auto& entry : game.sounds()) actions.push_back(entry.action);
    EXPECT_EQ(actions, (std::vector<std::string>{"effect", "stopAllEffects", "pauseMusic"}))
        << "the click is cut with every other sound, and the music pauses";

    game.tap("settings/mainbtn_set_off");
    game.step(kFold);
    unfold();
    EXPECT_FALSE(musicOn->isVisible());
    EXPECT_TRUE(musicOff->isVisible());

    game.clearSounds();
    game.tap("settings/mainbtn_music_off");
    EXPECT_TRUE(VelkSoundManager::getInstance()->getIsSound());
    EXPECT_TRUE(musicOn->isVisible());
    EXPECT_FALSE(musicOff->isVisible());
    EXPECT_EQ(game.sounds("resumeMusic").size(), 1u);
    EXPECT_EQ(clicks(game), 0u) << "its click is asked for while the sound is still off";
}

TEST(ButtonLayer, EachButtonDoesItsJob) {
    struct Case {
        const char* button;
        CURRENTSCENE scene;  // at once, after the tap
        Calls host;
        bool staysOpen;
        size_t clicks;
    };
    const Case cases[] = {
        {"mainbtn_home", SCENE_HOME, {"hideAdmobJNI"}, false, 2},
        {"mainbtn_map", SCENE_MAP, {"hideAdmobJNI"}, false, 2},
        {"mainbtn_more", SCENE_PLAY, {"hasParentalGate", "onMore"}, false, 3},
        {"mainbtn_save", SCENE_PLAY, {"hideAdmobJNI"}, false, 2},  // the picture overlay hides the banner
        {"mainbtn_common", SCENE_PLAY, {"hasParentalGate", "onCommon"}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ActivityStandIns activities;
        GameHarness game;
        enter(game, SCENE_PLAY);
        game.tap("settings/mainbtn_set_on");
        game.step(kFold);
        game.takeHostCalls();
        game.clearSounds();
        game.tap(std::string("settings/") + c.button);
        // The grown-ups' gate stands before the host's pages; a grown-up answers it (one click).
        if (game.find("ParentalGateView")) game.tap("ParentalGateView/root/answer");
        EXPECT_TRUE(inScene(c.scene));
        EXPECT_EQ(game.takeHostCalls(), c.host);
        EXPECT_EQ(layer().getIsSetOpen(), c.staysOpen);
        EXPECT_EQ(clicks(game), c.clicks);
    }
}

TEST(ButtonLayer, BackLeadsToTheMapAndFoldsTheColumn) {
    ActivityStandIns activities;
    GameHarness game;
    enter(game, SCENE_MASK);
    layer().onSetOn();
    game.clearSounds();
    layer().onLast();
    EXPECT_TRUE(inScene(SCENE_MAP));
    EXPECT_FALSE(layer().getIsSetOpen());
    EXPECT_EQ(clicks(game), 2u);
}

// In the spa, next sends eight balloons up — four at once, four 0.8 s later — and leads to the
// map 3 s after the press.
TEST(ButtonLayer, NextInTheSpaSaysGoodbyeWithBalloons) {
    ActivityStandIns activities;
    GameHarness game({.window = {1080, 1920}});
    enter(game, SCENE_MASK);
    auto next = layer().getNextButton();
    next->setVisible(true);  // as the spa does when it is complete
    game.clearSounds();
    game.tap("ways/mainbtn_next");
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(inScene(SCENE_MASK));
    EXPECT_EQ(game.sounds("effect"), (std::vector<std::string>{"hecai.mp3", "click_btn.mp3"}));

    const float s = VelkScreenManager::getScreenSmallScale();
    auto rising = balloons();
    ASSERT_EQ(rising.size(), 8u);
    std::vector<eng::Vec2> starts;
    for (size_t i = 0; i < rising.size(); ++i) {
        SCOPED_TRACE("balloon " + std::to_string(i));
        const int n = static_cast<int>(i % 4) + 1;
        EXPECT_EQ(rising[i]->getPictureName(), "common/qiu" + std::to_string(n) + ".png");
        EXPECT_FLOAT_EQ(rising[i]->getScale(), 2 * s);
        const float half = rising[i]->getContentSize().height * s;
        EXPECT_VEC2_NEAR(rising[i]->getPosition(), eng::Vec2(1080.0f / 5 * static_cast<float>(n), -half),
                         1e-3);
        starts.push_back(rising[i]->getPosition());
    }
    game.step(0.5f);
    for (size_t i = 0; i < rising.size(); ++i) {
        SCOPED_TRACE("balloon " + std::to_string(i));
        EXPECT_EQ(rising[i]->getPositionX(), starts[i].x) << "straight up";
        if (i < 4)
            EXPECT_GT(rising[i]->getPositionY(), starts[i].y);
        else
            EXPECT_EQ(rising[i]->getPositionY(), starts[i].y) << "the second four wait 0.8 s";
    }

    EXPECT_EQ(framesUntil(game, [] { return inScene(SCENE_MAP); }), 150) << "3 s after the press";
    game.step(0.75f);
    EXPECT_TRUE(balloons().empty()) << "the slowest takes 2.9 s after its 0.8 s wait";
    game.step(0.3f);
    EXPECT_NE(std::dynamic_pointer_cast<MapView>(VelkMainLayer::getInstance()->getUINode()), nullptr);
}

TEST(ButtonLayer, NextElsewhereSwitchesAtOnce) {
    for (CURRENTSCENE scene : {SCENE_PLAY, SCENE_MAKEUP, SCENE_DRESS}) {
        SCOPED_TRACE(std::string(sceneName(scene)));
        ActivityStandIns activities;
        GameHarness game;
        enter(game, scene);
        game.clearSounds();
        game.tap("ways/mainbtn_next");
        EXPECT_TRUE(inScene(SCENE_MAP));
        EXPECT_FALSE(layer().getNextButton()->isVisible());
        EXPECT_TRUE(balloons().empty());
        EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"click_btn.mp3"});
    }
}

// A child who leaves the spa by another button during the farewell is not pulled to the map.
TEST(ButtonLayer, TheFarewellGivesWayToASwitchAskedForMeanwhile) {
    ActivityStandIns activities;
    GameHarness game;
    enter(game, SCENE_MASK);
    layer().getNextButton()->setVisible(true);
    game.tap("ways/mainbtn_next");
    game.step(1.0f);
    game.takeHostCalls();
    layer().onHome();
    game.step(2.5f);
    EXPECT_TRUE(inScene(SCENE_HOME));
    EXPECT_EQ(game.hostCallCount("hideAdmobJNI"), 1u);
}

}  // namespace
}  // namespace velk::test
