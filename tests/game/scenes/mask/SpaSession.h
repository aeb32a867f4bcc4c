// Helpers of the spa tests: the game booted straight into the spa, the cat chosen, pages turned
// by swiping the panel, and tools pulled out of the panel and worked over a node of the cat the
// way a finger does it — the finger is put where the tool's working point lands on the node.
#pragma once

#include <memory>
#include <string>

#include "GameHarness.h"
#include "PanelGestures.h"
#include "app/GameEntry.h"
#include "kit/VelkScreenManager.h"
#include "layout/NodeLookup.h"
#include "nodes/Sprite.h"
#include "scenes/mask/MaskToolView.h"
#include "scenes/mask/MaskTools.h"
#include "scenes/mask/MaskView.h"

namespace velk::test {

class SpaSession {
public:
    explicit SpaSession(HarnessOptions options = {}) : game(options) {
        changeScene("SCENE_MASK");
        game.step(1.2f);
    }

    std::shared_ptr<MaskView> scene() const { return MaskView::MaskViewInstance.lock(); }
    std::shared_ptr<MaskToolView> panel() const { return MaskToolView::MaskToolViewInstance.lock(); }
    // A node of the groomed cat, "lian/mianmo" for "Cat"/"lian"/"mianmo".
    eng::NodePtr cat(const std::string& path) const { return eng::childAtPath(scene()->getCat(), path); }
    // A node of the tool panel's layout, "tool/tool7/chengzi".
    eng::NodePtr tool(const std::string& path) const { return eng::childAtPath(panel()->getUINode(), path); }
    bool step(int index) const { return panel()->getStepDone().at(static_cast<size_t>(index)); }

    // Taps a cat of the carousel and lets the groomed cat fade in.
    void chooseCat(int n = 1) {
        game.tap("xuanmao/cat" + std::to_string(n) + "/CatTou");
        game.step(0.8f);
    }

    // Swipes the panel sideways, one page a swipe, until `page` shows.
    void goToPage(int page) { swipeToPage(game, *panel(), *tool("bg"), page); }

    // Presses the tool and pulls it up into a drag; the finger stays down.
    void pickUp(const std::string& toolPath) { finger = pullUp(game, *tool(toolPath)); }

    // Moves the finger so the tool in hand works at `target` (a window point), `moves` times,
    // a pixel to and fro so every event is a move.
    void workAt(eng::Vec2 target, int moves) {
        auto p = panel();
        auto copy = p->getDropingView();
        const MaskTool* inHand = p->getToolInHand();
        eng::Vec2 offset;
        if (copy && inHand)
            offset = workingPoint(inHand->point, {0, 0}, copy->getContentSize(), copy->getScaleX(),
                                  copy->getScaleY());
        for (int i = 0; i < moves; ++i) {
            finger = target - offset + eng::Vec2{i % 2 ? 1.0f : 0.0f, 0};
            game.touchMove(finger);
            game.frames(1);
        }
    }
    void workOver(const eng::NodePtr& node, int moves) { workAt(GameHarness::centreOf(*node), moves); }

    void drop() {
        game.touchUp(finger);
        game.frames(1);
    }

    // Picks the tool up, works it over the node and puts it down.
    void use(const std::string& toolPath, const eng::NodePtr& node, int moves) {
        pickUp(toolPath);
        workOver(node, moves);
        drop();
    }

    void tapNode(const eng::NodePtr& node) { game.tapAt(GameHarness::centreOf(*node)); }

    GameHarness game;
    eng::Vec2 finger;
};

}  // namespace velk::test
