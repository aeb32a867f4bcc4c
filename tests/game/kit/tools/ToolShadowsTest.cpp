// The shadows under the tools of every paged panel (spa, feeding, makeup, dress-up) stay where the
// layout put them whatever the child taps: every free tool of every page is tapped in turn, and
// after each tap has played out each shadow ("yingzi") is back on its own place and no two shadows
// of a page lie on one spot. Hint hops are undone by putting tools back on their recorded places;
// a mix-up there stacks shadows into one dark disc.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "PanelGestures.h"
#include "app/GameEntry.h"
#include "kit/MoveToolView.h"
#include "kit/VelkMainLayer.h"
#include "layout/NodeLookup.h"
#include "services/locks/VelkLockManager.h"

namespace velk::test {
namespace {

struct Shadow {
    eng::Node* node;
    int page;
    eng::Vec2 home;
};

std::shared_ptr<MoveToolView> panelOf(const eng::NodePtr& view) {
    for (auto& child : view->getChildren())
        if (auto panel = std::dynamic_pointer_cast<MoveToolView>(child)) return panel;
    return nullptr;
}

std::vector<Shadow> shadowsOf(const MoveToolView& panel) {
    std::vector<Shadow> out;
    const auto& pages = eng::child(panel.getUINode(), "tool")->getChildren();
    for (size_t p = 0; p < pages.size(); ++p)
        for (auto& node : pages[p]->getChildren())
            if (node->getName() == "yingzi")
                out.push_back({node.get(), static_cast<int>(p) + 1, node->getPosition()});
    return out;
}

// Failures name the tap after which shadows moved off their places or onto one another.
void expectShadowsApart(const std::vector<Shadow>& shadows, const std::string& after) {
    for (size_t i = 0; i < shadows.size(); ++i) {
        const eng::Vec2 at = shadows[i].node->getPosition();
        EXPECT_NEAR(at.x, shadows[i].home.x, 0.01f)
            << "page " << shadows[i].page << " shadow " << i << " after " << after;
        EXPECT_NEAR(at.y, shadows[i].home.y, 0.01f)
            << "page " << shadows[i].page << " shadow " << i << " after " << after;
        for (size_t j = i + 1; j < shadows.size(); ++j) {
            if (shadows[j].page != shadows[i].page) continue;
            const eng::Vec2 other = shadows[j].node->getPosition();
            EXPECT_FALSE(std::abs(other.x - at.x) < 1 && std::abs(other.y - at.y) < 1)
                << "page " << shadows[i].page << ": shadows " << i << " and " << j << " share (" << at.x
                << ", " << at.y << ") after " << after;
        }
    }
}

// Tools a tap may try: shown, not a decoration, not locked (a locked one opens the video offer).
bool tappable(const eng::Node& tool) {
    const std::string& name = tool.getName();
    return tool.isVisible() && tool.getOpacity() > 1 && name != "yingzi" && name != "noclick" &&
           name != "panzi" && !VelkLockManager::getInstance()->getNodeIsLock(&tool);
}

class ToolShadows : public ::testing::TestWithParam<const char*> {};

TEST_P(ToolShadows, StayOnTheirOwnPlacesAfterEveryTap) {
    GameHarness game;
    game.allowProblems();
    changeScene(GetParam());
    game.step(1.2f);
    if (std::string(GetParam()) == "SCENE_MASK") {
        game.tap("xuanmao/cat1/CatTou");
        game.step(0.8f);
    }
    auto panel = panelOf(VelkMainLayer::getInstance()->getUINode());
    ASSERT_TRUE(panel) << GetParam() << " has no paged tool panel";
    game.step(1.0f);  // the strip's slide in
    const auto shadows = shadowsOf(*panel);
    ASSERT_GE(shadows.size(), 2u);
    expectShadowsApart(shadows, "the panel was built");

    const int pages = panel->getMaxPage();
    auto bg = eng::child(panel->getUINode(), "bg");
    for (int page = 1; page <= pages; ++page) {
        swipeToPage(game, *panel, *bg, page);
        game.step(0.5f);
        auto pageNode = eng::child(eng::child(panel->getUINode(), "tool"), "tool" + std::to_string(page));
        std::vector<std::weak_ptr<eng::Node>> tools;
        for (auto& tool : pageNode->getChildren()) tools.push_back(tool);
        for (auto& weak : tools) {
            auto tool = weak.lock();
            if (!tool || !tappable(*tool) || panel->getCurrentPage() != page) continue;
            game.tapAt(GameHarness::centreOf(*tool));
            game.step(1.2f);  // hops take 0.5 s, shadows come back 0.5 s later
            expectShadowsApart(shadows,
                               "a tap on \"" + tool->getName() + "\" of page " + std::to_string(page));
            if (HasFailure()) return;        // one tap's mix-up is enough to read
            if (panel->getMaxPage() == 0) {  // a picker opened: its tick closes it
                game.tap("duihao");
                game.step(1.2f);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, ToolShadows,
                         ::testing::Values("SCENE_MASK", "SCENE_PLAY", "SCENE_MAKEUP", "SCENE_DRESS"),
                         [](const auto& info) { return std::string(info.param).substr(6); });

}  // namespace
}  // namespace velk::test
