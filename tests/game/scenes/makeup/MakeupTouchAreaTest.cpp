// Every tool of the makeup panel can be pressed by a child's fingertip on a phone: at 1080 x 1920
// (3 pixels a dp) a press up to 70 pixels from a tool's centre, across or up and down, still
// picks it, however slim the lipstick or lash brush is drawn, unless another tool is drawn
// there or lies nearer.
#include <gtest/gtest.h>

#include "MakeupSession.h"
#include "director/Director.h"

namespace velk::test {
namespace {

// 48 dp at 3 pixels a dp is 144 pixels: 72 either side of the centre, less a little slack.
constexpr float kReach = 70;

eng::Vec2 centreOnScreen(const eng::Node& node) {
    auto [low, high] = screenBox(node);
    return {(low.x + high.x) / 2, (low.y + high.y) / 2};
}

bool insideExactly(const eng::Node& node, eng::Vec2 at) {
    auto [low, high] = screenBox(node);
    return at.x >= std::min(low.x, high.x) && at.x <= std::max(low.x, high.x) &&
           at.y >= std::min(low.y, high.y) && at.y <= std::max(low.y, high.y);
}

TEST(MakeupTouchArea, EveryToolIsAFingertipWideAndHighOnAPhone) {
    MakeupSession session({.window = {1080, 1920}});
    auto& game = session.game;
    game.step(1.0f);  // the panel slides in from its last page
    int checked = 0;
    for (int page = 1; page <= 6; ++page) {
        session.goToPage(page);
        auto strip = session.tool("tool/tool" + std::to_string(page));
        std::vector<eng::NodePtr> tools;
        for (const auto& child : strip->getChildren())
            if (child->getName() != "yingzi" && child->isVisible() && child->getOpacity() != 0)
                tools.push_back(child);
        for (const auto& tool : tools) {
            SCOPED_TRACE("page " + std::to_string(page) + ": " + tool->getName());
            const eng::Vec2 centre = centreOnScreen(*tool);
            for (eng::Vec2 step :
                 {eng::Vec2{kReach, 0}, eng::Vec2{-kReach, 0}, eng::Vec2{0, kReach}, eng::Vec2{0, -kReach}}) {
                const eng::Vec2 at = centre + step;
                bool another = false;
                for (const auto& other : tools)
                    if (other != tool && (insideExactly(*other, at) ||
                                          (centreOnScreen(*other) - at).length() < (centre - at).length()))
                        another = true;
                if (another || at.y < 0) continue;
                game.touchDown(at);
                game.frames(1);
                auto pressed = session.panel()->getClickNode();
                EXPECT_EQ(pressed, tool)
                    << "pressed at " << step.x << ", " << step.y
                    << " from the centre: " << (pressed ? pressed->getName() : "nothing");
                eng::Director::instance().touchCancelled(0, at);
                game.frames(1);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace velk::test
