// A tool panel of the tests' own: the three-page layout "toolpanel.csb" of the fixtures folder,
// with hooks that do what the activity panels do (pick a tool up, drag its copy, drop it home
// or in place, offer a video for a locked tool) and remember what they were told, so tests can
// read the protocol's decisions. ToolPanelTest boots the game with this panel as the scene's view.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "ScopedSceneView.h"
#include "SourceTree.h"
#include "app/GameEntry.h"
#include "files/FileUtils.h"
#include "kit/MoveToolView.h"
#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "services/layouts/VelkReaderManager.h"
#include "services/locks/VelkLockManager.h"

namespace velk::test {

// The tool panels' timings, as the game is meant to have them.
inline constexpr float kIntroSlide = 0.7f;  // the strip slides in from the last page
inline constexpr float kSnap = 0.2f;        // the strip snaps to its page
inline constexpr float kFlyBack = 0.5f;     // a dragged copy flies home

class FixturePanel : public MoveToolView {
public:
    enum class Drop { FlyBack, FlyBackKeepHidden, RemoveInPlace };
    struct Options {
        bool acceptDrags = true;
        std::string picture = "common/xingxing.png";  // "" copies the tool's own texture
        bool trail = false;
        Drop drop = Drop::FlyBack;
    };

    static std::shared_ptr<FixturePanel> create(Options options) {
        auto panel = std::make_shared<FixturePanel>();
        panel->options = std::move(options);
        if (!panel->init()) return nullptr;
        return panel;
    }

    void onRun() override {
        setName("panel");
        // A fish column, as the feeding panel has them: in child order, its bone never picked.
        setPickGroups({{"yu", false, {"yugu", "tishi_62", "panzi"}}});
        auto ui = VelkReaderManager::getNodeFromStudio("toolpanel.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X);
        setUINode(ui);
        addChild(ui);
        // Lockable tools wear their padlocks from the start, as the activities' tools do.
        for (auto& page : eng::child(ui, "tool")->getChildren())
            for (auto& tool : page->getChildren()) VelkLockManager::getInstance()->addNodeLock(tool.get());
        setMaxPage(3);
        onInitPage(false);
    }

    bool onToolDropBegan(const eng::Touch& touch) override {
        auto tool = getClickNode();
        events.push_back("dragBegan:" + tool->getName());
        if (!options.acceptDrags || VelkLockManager::getInstance()->getNodeIsLock(tool.get())) return false;
        setDropNode(tool);
        onDropBegin(touch, options.picture, false, options.trail);
        return true;
    }
    void onToolDropMoved(const eng::Touch& touch) override {
        ++moves;
        onDropMove(touch);
    }
    void onToolDropEnded(const eng::Touch& touch) override {
        events.push_back("dragEnded");
        onDropEnd(touch);
    }
    void onDropEndCallBack(const eng::Touch&) override {
        events.push_back("dropped");
        switch (options.drop) {
            case Drop::FlyBack:
                onDropEndViewFlyEffect(false);
                break;
            case Drop::FlyBackKeepHidden:
                onDropEndViewFlyEffect(true);
                break;
            case Drop::RemoveInPlace:
                onRemoveDropView(true);
                break;
        }
    }
    void onToolClick(const eng::Touch&) override {
        auto tool = getClickNode();
        events.push_back("tap:" + tool->getName());
        auto* locks = VelkLockManager::getInstance();
        if (locks->getNodeIsLock(tool.get())) locks->onClickNodeLock(tool.get());
    }
    void onDecodePage() override { events.push_back("page:" + std::to_string(getCurrentPage())); }

    Options options;
    std::vector<std::string> events;
    int moves = 0;
};

// The folder of the tests' own layouts, found through a search path the tests add.
inline std::filesystem::path toolFixtures() {
    return sourceTree("tests/game/fixtures/tools");
}

// The game running with a FixturePanel as the spa's view, its intro slide finished.
class ToolPanelTest : public ::testing::Test {
protected:
    static constexpr eng::Size kDesignWindow{680, 1024};  // every scale is 1: window = design points

    // Boots a fresh game (ending any earlier one) and switches to the panel: it is built at 1.0 s
    // and, with `settle`, has finished sliding in.
    void boot(FixturePanel::Options options = {}, eng::Size window = kDesignWindow, bool settle = true) {
        TearDown();
        game.emplace(HarnessOptions{window});
        eng::FileUtils::instance().addSearchPath(toolFixtures().string());
        sceneView.emplace(SCENE_MASK, [this, options] {
            auto made = FixturePanel::create(options);
            panel = made;
            return made;
        });
        changeScene("SCENE_MASK");
        game->step(settle ? 1.1f + kIntroSlide : 1.0f);
        ASSERT_TRUE(panel) << game->dump();
    }
    void TearDown() override {
        panel.reset();
        game.reset();
        sceneView.reset();
    }

    // A point of the panel's layout (design points) in the window.
    // Rounded to whole pixels, so travelled distances are exact.
    eng::Vec2 at(float x, float y) const {
        auto p = panel->getUINode()->convertToWorldSpace({x, y});
        return {std::round(p.x), std::round(p.y)};
    }
    // The whole-pixel centre of a node of the panel on screen.
    eng::Vec2 centre(std::string_view path) const {
        auto c = GameHarness::centreOf(*tool(path));
        return {std::round(c.x), std::round(c.y)};
    }
    // Shows `page` at once, as if the child had swiped there.
    void goToPage(int page) {
        panel->setCurrentPage(page);
        panel->onInitPage(true);
        game->step(kSnap);
        panel->events.clear();
    }
    eng::NodePtr tool(std::string_view path) const { return eng::findPath(panel->getUINode(), path); }
    eng::NodePtr strip() const { return tool("tool"); }
    // The copy being dragged, in the effects overlay.
    static eng::NodePtr copy() {
        return VelkEffectLayer::getInstance()->getChildByTag(VelkEffectLayer::kDraggedToolTag);
    }

    std::optional<GameHarness> game;
    std::optional<ScopedSceneView> sceneView;
    std::shared_ptr<FixturePanel> panel;
};

}  // namespace velk::test
