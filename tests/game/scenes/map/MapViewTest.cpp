// The map: which places are open, the one-time unlock of each cover, and that choosing a place
// starts exactly one switch to its activity.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "director/Director.h"
#include "kit/buttons/NavigationSteps.h"
#include "scenes/map/MapView.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

const char* const kCovers[] = {"playhui", "makeuphui", "dressuphui", "showhui"};

size_t count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

TEST(MapView, AFirstVisitOpensOnlyTheSpa) {
    ActivityStandIns activities;
    GameHarness game;
    enter(game, SCENE_MAP);
    for (const char* cover : kCovers) {
        EXPECT_TRUE(game.node(cover)->isVisible()) << cover;
        EXPECT_EQ(game.node(cover)->getScale(), 1.0f) << cover;
    }
    game.takeHostCalls();
    game.clearSounds();
    for (const char* place : {"play", "makeup", "dressup", "show"}) {
        auto cover = game.node(std::string(place) + "hui");
        game.tap(place);
        game.step(0.1f);
        EXPECT_NE(cover->getRotation(), 0.0f) << place << ": its cover shakes its head";
        game.step(0.4f);
        EXPECT_EQ(cover->getRotation(), 0.0f) << place << ": and stands straight again";
        EXPECT_TRUE(inScene(SCENE_MAP)) << place << " is covered";
    }
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>(4, "pengzhuang.mp3")) << "a bump a covered tap";
    EXPECT_TRUE(bursts().empty());

    game.clearSounds();
    auto spa = game.node("mask");
    game.tap("mask");
    EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"click_btn.mp3"})
        << "a covered tap is forgotten";
    EXPECT_EQ(bursts(), std::vector<std::string>{burstAt("xiaoxing.plist", GameHarness::centreOf(*spa))});
    EXPECT_EQ(framesUntil(game, [] { return inScene(SCENE_MASK); }), 12) << "after a 0.2 s bounce";
    EXPECT_FLOAT_EQ(spa->getScale(), 1.0f) << "the bounce ends where it began";
}

// Each place opens when the activity before it is done; its cover shrinks away with a burst and
// a chime on the first visit after that, and is simply gone on later visits.
TEST(MapView, EachFlagUncoversItsPlaceOnceWithAnAnimation) {
    struct Case {
        const char* place;
        const char* cover;
        CURRENTSCENE scene;
        void (VelkData::*open)(bool);
        void (VelkData::*first)(bool);
        bool (VelkData::*isFirst)() const;
    };
    const Case cases[] = {
        {"play", "playhui", SCENE_PLAY, &VelkData::setMapMask, &VelkData::setMapMaskFirst,
         &VelkData::getMapMaskFirst},
        {"makeup", "makeuphui", SCENE_MAKEUP, &VelkData::setMapPlay, &VelkData::setMapPlayFirst,
         &VelkData::getMapPlayFirst},
        {"dressup", "dressuphui", SCENE_DRESS, &VelkData::setMapMakeup, &VelkData::setMapMakeupFirst,
         &VelkData::getMapMakeupFirst},
        {"show", "showhui", SCENE_SHOW, &VelkData::setMapDress, &VelkData::setMapDressFirst,
         &VelkData::getMapDressFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        ActivityStandIns activities;
        GameHarness game;
        auto* data = VelkData::getInstance();
        (data->*c.open)(true);
        (data->*c.first)(true);
        enter(game, SCENE_MAP);
        EXPECT_FALSE((data->*c.isFirst)()) << "the map shows the opening once";
        game.clearSounds();
        auto cover = game.node(c.cover);
        const eng::Vec2 centre = GameHarness::centreOf(*cover);
        game.step(0.8f - GameHarness::kFrame);
        EXPECT_GT(cover->getScale(), 0.0f);
        EXPECT_TRUE(bursts().empty());
        game.frames(1);
        EXPECT_EQ(cover->getScale(), 0.0f);
        EXPECT_EQ(bursts(), std::vector<std::string>{burstAt("daquan.plist", centre)});
        EXPECT_EQ(game.sounds("effect"), std::vector<std::string>{"lingling.mp3"});
        for (const char* other : kCovers) {
            if (other == std::string(c.cover)) continue;
            EXPECT_TRUE(game.node(other)->isVisible()) << other << " stays covered";
        }

        enter(game, SCENE_MAP);
        game.clearSounds();
        EXPECT_FALSE(game.node(c.cover)->isVisible()) << "the second visit shows the place open at once";
        game.step(1.0f);
        EXPECT_TRUE(bursts().empty());
        EXPECT_TRUE(game.sounds("effect").empty());
        game.tap(c.place);
        game.step(0.2f);
        EXPECT_TRUE(inScene(c.scene));
    }
}

TEST(MapView, ADoubleTapOnAnOpenPlaceStartsOneSwitch) {
    ActivityStandIns activities;
    GameHarness game;
    VelkData::getInstance()->setMapMask(true);
    enter(game, SCENE_MAP);
    game.takeHostCalls();
    game.clearSounds();
    game.tap("play");
    game.tap("play");
    game.tap("mask");
    game.step(1.5f);
    EXPECT_TRUE(inScene(SCENE_PLAY));
    EXPECT_NE(game.find("activity:SCENE_PLAY"), nullptr);
    EXPECT_EQ(game.hostCallCount("hideAdmobJNI"), 1u);
    EXPECT_EQ(count(game.sounds("effect"), "click_btn.mp3"), 1u);
}

// The system may take a touch away (a notification pulled down over the game); the map must
// not stay deaf to the taps after it.
TEST(MapView, ACancelledTouchChoosesNothingAndTheNextTapWorks) {
    ActivityStandIns activities;
    GameHarness game;
    enter(game, SCENE_MAP);
    game.clearSounds();
    const eng::Vec2 spa = GameHarness::centreOf(*game.node("mask"));
    game.touchDown(spa);
    game.frames(1);
    eng::Director::instance().touchCancelled(0, spa);
    game.step(0.5f);
    EXPECT_TRUE(inScene(SCENE_MAP));
    EXPECT_TRUE(game.sounds("effect").empty());
    game.tap("mask");
    game.step(0.2f);
    EXPECT_TRUE(inScene(SCENE_MASK));
}

}  // namespace
}  // namespace velk::test
