// Menus: which gestures count as a tap on an item, what the menu claims and swallows, and
// items that change or vanish while a finger is down.
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "input/EventDispatcher.h"
#include "nodes/Menu.h"

using namespace eng;

// Feeds touches to the Director and records which reach the item callbacks and which pass through
// to a listener below the menu. SetUp adds that listener's node before the menu, so the menu lies
// on top. Item callbacks append names to taps, while the listener counts in belowHeard. After
// feeding touches the tests step a frame before they look at the results; gesture wraps that order
// for the plain cases, and tests that change something while the finger is down drive the Director
// themselves.
class Menus : public WidgetTest {
protected:
    std::vector<std::string> taps;
    int belowHeard = 0;
    MenuPtr menu;

    void SetUp() override {
        WidgetTest::SetUp();
        // A listener drawn below the menu, to see what the menu lets through.
        auto below = addNode("below");
        auto l = std::make_shared<TouchListener>();
        l->onBegan = [this](const Touch&) {
            ++belowHeard;
            // Declines the touch after counting it, so it only observes.
            return false;
        };
        Director::instance().getEventDispatcher().addSceneGraphListener(l, below.get());
        // The items cover x 80 to 120 and 180 to 220, both at y 90 to 110. Gestures use the gap at
        // x 150 as a place off every item.
        menu = Menu::create({item("play", {100, 100}), item("shop", {200, 100})});
        scene->addChild(menu);
    }

    // A 40 x 20 button centred at `at`.
    MenuItemImagePtr item(const std::string& name, Vec2 at) {
        auto i = MenuItemImage::createWithTextures(
            plainTexture(40, 20), plainTexture(40, 20, {255, 0, 0, 255}),
            [this](MenuItemImage& tapped) { taps.push_back(tapped.getName()); });
        i->setName(name);
        i->setPosition(at);
        return i;
    }
    MenuItemImagePtr child(const std::string& name) {
        // Null if the name is missing or belongs to another type. It goes through menu, so it
        // cannot be used once a test has reset that pointer.
        return std::dynamic_pointer_cast<MenuItemImage>(menu->getChildByName(name));
    }
    // Runs a gesture: the finger goes down at the first point, moves through the middle ones
    // and lifts at the last, one frame each.
    void gesture(const std::vector<Vec2>& points) {
        auto& d = Director::instance();
        d.touchBegan(0, points.front());
        frames(1);
        // The last point is only lifted at, never moved to, so a slide repeats it in the tables:
        // {A, B, B} moves to B and lifts there, while two points give no move at all. The list
        // must not be empty.
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            d.touchMoved(0, points[i]);
            frames(1);
        }
        d.touchEnded(0, points.back());
        frames(1);
    }
};

TEST_F(Menus, OnlyALiftOverTheItemTheTouchBeganOnIsATap) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        std::vector<std::string> taps;
    };
    // (80, 90) is exactly the corner of "play" and still counts as inside; x 121 is one past its
    // right edge. Sliding off does not lose the touch: what counts is where it began and where it
    // lifts.
    const std::vector<Case> cases = {
        {"tap", {{100, 100}, {100, 100}}, {"play"}},
        {"edge of the content rectangle", {{80, 90}, {80, 90}}, {"play"}},
        {"wobble inside", {{95, 95}, {110, 105}, {115, 108}}, {"play"}},
        {"slid off", {{100, 100}, {150, 100}, {150, 100}}, {}},
        {"slid off and back", {{100, 100}, {150, 100}, {105, 100}, {105, 100}}, {"play"}},
        {"began beside, slid on", {{150, 100}, {100, 100}, {100, 100}}, {}},
        {"began on one, lifted on another", {{100, 100}, {200, 100}, {200, 100}}, {}},
        {"just outside", {{121, 100}, {121, 100}}, {}},
    };
    for (const Case& c : cases) {
        taps.clear();
        gesture(c.points);
        EXPECT_EQ(taps, c.taps) << c.what;
        // The pressed look must be gone after every lift, tap or not.
        EXPECT_FALSE(child("play")->isSelected()) << c.what;
    }
}

TEST_F(Menus, TouchesOnItemsAreSwallowedOthersPassThrough) {
    gesture({{100, 100}, {100, 100}});
    EXPECT_EQ(belowHeard, 0);
    gesture({{400, 400}, {400, 400}});
    EXPECT_EQ(belowHeard, 1);
}

TEST_F(Menus, DisabledHiddenOrPausedItemsTakeNoTouch) {
    struct Case {
        const char* what;
        // All cases share one menu, so each must put back what it changed or the next one would
        // pass for the wrong reason.
        std::function<void()> apply, undo;
    };
    const std::vector<Case> cases = {
        {"item disabled", [&] { child("play")->setEnabled(false); },
         [&] { child("play")->setEnabled(true); }},
        {"item hidden", [&] { child("play")->setVisible(false); }, [&] { child("play")->setVisible(true); }},
        {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"scene hidden", [&] { scene->setVisible(false); }, [&] { scene->setVisible(true); }},
        {"menu paused", [&] { menu->pause(); }, [&] { menu->resume(); }},
    };
    for (const Case& c : cases) {
        belowHeard = 0;
        c.apply();
        gesture({{100, 100}, {100, 100}});
        EXPECT_TRUE(taps.empty()) << c.what;
        EXPECT_EQ(belowHeard, 1) << c.what << ": the touch goes on to what lies below";
        c.undo();
    }
    // taps has stayed empty through the cases, so a single "play" here shows that every undo took
    // effect.
    gesture({{100, 100}, {100, 100}});
    EXPECT_EQ(taps, (std::vector<std::string>{"play"}));
}

TEST_F(Menus, ItemDisabledWhileTheFingerIsDownDoesNotFire) {
    auto& d = Director::instance();
    d.touchBegan(0, {100, 100});
    frames(1);
    // The finger does not move, so by position alone the lift would be a tap; the item's state has
    // to count at the lift as well.
    child("play")->setEnabled(false);
    d.touchEnded(0, {100, 100});
    frames(1);
    EXPECT_TRUE(taps.empty());
}

TEST_F(Menus, SelectedPictureShowsWhileTheFingerIsOverTheItem) {
    auto play = child("play");
    auto& d = Director::instance();
    EXPECT_TRUE(play->getNormalSprite()->isVisible());
    EXPECT_FALSE(play->getSelectedSprite()->isVisible());
    d.touchBegan(0, {100, 100});
    frames(1);
    EXPECT_FALSE(play->getNormalSprite()->isVisible());
    EXPECT_TRUE(play->getSelectedSprite()->isVisible());
    d.touchMoved(0, {150, 100});
    frames(1);
    EXPECT_TRUE(play->getNormalSprite()->isVisible()) << "off the item it shows its normal picture";
    d.touchMoved(0, {100, 100});
    frames(1);
    EXPECT_TRUE(play->isSelected());
    d.touchEnded(0, {100, 100});
    frames(1);
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(play->getNormalSprite()->isVisible());
}

TEST_F(Menus, HitTestsInTheItemsOwnSpace) {
    auto play = child("play");
    play->setScale(2);      // now 80 x 40 around (100, 100)
    play->setRotation(90);  // ... turned upright: 40 wide, 80 tall
    // 35 above the centre is within the half height of 40, while 25 beside it is past the half
    // width of 20, so only the first gesture taps.
    gesture({{100, 135}, {100, 135}});
    gesture({{125, 100}, {125, 100}});
    EXPECT_EQ(taps, (std::vector<std::string>{"play"}));
}

TEST_F(Menus, ACallbackMayRemoveTheMenuAndASecondFingerWaitsItsTurn) {
    auto& d = Director::instance();
    d.touchBegan(0, {100, 100});
    d.touchBegan(1, {200, 100});  // another finger on another item while the first is down
    frames(1);
    // The second finger lies on "shop", yet the menu does not claim it, so it falls through to the
    // listener.
    EXPECT_EQ(belowHeard, 1) << "the menu follows one finger at a time";
    // Replaced while the finger is already down: the lift has to use the callback set by then. The
    // name is read first, because letting go of the menu may take the item with it.
    child("play")->setCallback([this](MenuItemImage& tapped) {
        taps.push_back(tapped.getName());
        menu->removeFromParent();
        menu.reset();
    });
    // Taken before the tap, to see afterwards that nothing keeps the removed menu alive.
    std::weak_ptr<Menu> weak = menu;
    d.touchEnded(1, {200, 100});
    d.touchEnded(0, {100, 100});
    frames(1);
    EXPECT_EQ(taps, (std::vector<std::string>{"play"}));
    EXPECT_TRUE(weak.expired());
    gesture({{100, 100}, {100, 100}});  // nothing left to tap, nothing crashes
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(Menus, AMenuFadedToOpacityOneIsNotDrawnButStillTapped) {
    // A hidden menu takes no touch, but a nearly transparent one does: opacity affects only the
    // drawing.
    menu->setOpacity(1);
    RecordingRenderer renderer;
    renderer.record(*scene);
    EXPECT_TRUE(renderer.draws.empty());
    gesture({{100, 100}, {100, 100}});
    EXPECT_EQ(taps, std::vector<std::string>{"play"});
}
