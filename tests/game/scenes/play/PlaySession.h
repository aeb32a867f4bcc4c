// Helpers of the feeding tests: the game booted straight into the feeding scene, pages turned as
// a finished swipe turns them, pickers opened, tools pulled out of the panel and carried over a
// node of the room the way a finger does it, and the bowl carried up to the cat's mouth.
#pragma once

#include <memory>
#include <string>

#include "GameHarness.h"
#include "PanelGestures.h"
#include "app/GameEntry.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/play/PlayToolView.h"
#include "scenes/play/PlayView.h"
#include "state/VelkData.h"

namespace velk::test {

// The feeding panel as the game is meant to have it: seven pages, water on page 3, the kiss on 5,
// the ball on 6; the pickers rest at y -200; the room's bowl (and the ball) are tinted grey
// (100, 100, 100) until used, a tapped fish tool the engine's grey (166, 166, 166); a pour is the
// sprite "miangliangdonghua".
inline constexpr int kPages = 7, kWaterPage = 3, kKissPage = 5, kBallPage = 6;
inline constexpr float kPickerDown = -200;
inline constexpr eng::Color3B kGrey{100, 100, 100}, kTapGrey{166, 166, 166};
inline constexpr const char* kPourSprite = "miangliangdonghua";

class PlaySession {
public:
    explicit PlaySession(HarnessOptions options = {}) : game(options) {
        changeScene("SCENE_PLAY");
        game.step(1.8f);  // built at 1.0 s; the panel's strip has slid in by 1.7 s
    }
    // As a child gets there: the spa finished, the map opened, the feeding place tapped.
    struct FromMap {};
    PlaySession(FromMap, HarnessOptions options) : game(options) {
        auto* data = VelkData::getInstance();
        data->setMapMask(true);
        data->setMapMaskFirst(true);
        changeScene("SCENE_MAP");
        game.step(2.2f);  // built at 1.0 s; the feeding place loses its cover after that
        game.tap("play");
        game.step(2.0f);
    }

    std::shared_ptr<PlayView> scene() const { return PlayView::PlayViewInstance.lock(); }
    std::shared_ptr<PlayToolView> panel() const {
        for (auto& child : scene()->getChildren())
            if (auto p = std::dynamic_pointer_cast<PlayToolView>(child)) return p;
        ADD_FAILURE() << "the feeding scene has no tool panel";
        return nullptr;
    }
    // A node of the room's layout ("wan/maoliang/maoliang2").
    eng::NodePtr room(const std::string& path) const { return eng::childAtPath(scene()->getUINode(), path); }
    // A node of the panel's layout ("tool/tool3/shuiping", "wan1/wan2").
    eng::NodePtr tool(const std::string& path) const { return eng::childAtPath(panel()->getUINode(), path); }
    eng::NodePtr level(const std::string& group) const { return scene()->getLevel(group); }

    // Turns the page as a finished swipe does.
    void turnTo(int page) {
        panel()->setCurrentPage(page);
        panel()->onInitPage(true);
        game.step(0.6f);
    }

    // Swipes the panel sideways, one page a swipe, until `page` shows.
    void swipeTo(int page) { swipeToPage(game, *panel(), *tool("bg"), page, 0.6f, 10); }

    void tapNode(const eng::NodePtr& node) {
        game.tapAt(GameHarness::centreOf(*node));
        game.frames(1);
    }

    // Presses the tool and pulls it up into a drag; the finger stays down.
    void pickUp(const eng::NodePtr& node) { finger = pullUp(game, *node); }
    // Moves the finger to `to`, then a pixel to and fro, `moves` times in all.
    void moveTo(eng::Vec2 to, int moves = 2) {
        for (int i = 0; i < moves; ++i) {
            finger = to + eng::Vec2{i % 2 ? 1.0f : 0.0f, 0};
            game.touchMove(finger);
            game.frames(1);
        }
    }
    void drop() {
        game.touchUp(finger);
        game.frames(1);
    }

    // The copy being dragged: its lower edge (the broom's and the cloth's working end) or its
    // left edge a little low (the bottle's spout) must come over the target.
    eng::Vec2 lowerEdgeOffset() const {
        auto copy = panel()->getDropingView();
        return copy ? eng::Vec2{0, copy->getContentSize().height * 0.5f * copy->getScaleY()} : eng::Vec2{};
    }
    eng::Vec2 spoutOffset() const {
        auto copy = panel()->getDropingView();
        return copy ? eng::Vec2{copy->getContentSize().width * 0.5f * copy->getScaleX(),
                                copy->getScaleY() * 20}
                    : eng::Vec2{};
    }

    // Opens the picker on page 1, then drags the item onto the room's bowl.
    void placeBowl(const std::string& bowl = "wan2") {
        tapNode(tool("tool/tool1/wan"));
        game.step(0.6f);
        pickUp(tool("wan1/" + bowl));
        moveTo(GameHarness::centreOf(*room("wan")));
        drop();
        tapNode(tool("duihao"));
        game.step(1.1f);
    }
    void pourFood(const std::string& food = "food1") {
        tapNode(tool("tool/tool1/food"));
        game.step(0.6f);
        pickUp(tool("food1/" + food));
        moveTo(GameHarness::centreOf(*room("wan")));
        drop();
        game.step(2.6f);  // the bag's flight, the 2 s fill and its slide away
        tapNode(tool("duihao"));
        game.step(1.1f);
    }
    void pourWater() {
        pickUp(tool("tool/tool3/shuiping"));
        moveTo(GameHarness::centreOf(*room("wan")) + spoutOffset());
        drop();
        game.step(2.6f);
    }
    // Takes the bowl and carries it up until its upper edge reaches the mouth.
    void carryBowlToMouth() {
        auto bowl = room("wan");
        finger = GameHarness::centreOf(*bowl);
        game.touchDown(finger);
        game.frames(1);
        eng::Vec2 mouth = GameHarness::centreOf(*scene()->getMouth());
        for (int i = 1; i <= 12; ++i) {
            finger = finger + (mouth - eng::Vec2{0, 20} - finger) * (1.0f / static_cast<float>(13 - i));
            game.touchMove(finger);
            game.frames(1);
            if (scene()->isAtMeal()) break;
        }
    }

    GameHarness game;
    eng::Vec2 finger;
};

}  // namespace velk::test
