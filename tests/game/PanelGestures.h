// What the scene tests do with a tool panel and an item list the way a finger does it: read the
// box a node covers on screen, swipe the panel's pages until one shows, press a tool and pull it
// up into a drag, and scroll an open list until an item is in view, then tap it.
#pragma once

#include <utility>

#include "GameHarness.h"
#include "Printers.h"
#include "director/Director.h"
#include "kit/MoveToolView.h"
#include "kit/VelkListView.h"

namespace velk::test {

// The node's box on screen: its bottom-left and top-right corners in window pixels.
inline std::pair<eng::Vec2, eng::Vec2> screenBox(const eng::Node& node) {
    auto size = node.getContentSize();
    return {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, size.height})};
}

// Swipes the panel sideways at the height of `strip` (the panel's background), one page a
// swipe, letting each swipe settle for `settle` seconds, until `page` shows.
inline void swipeToPage(GameHarness& game, const MoveToolView& panel, const eng::Node& strip, int page,
                        float settle = 0.3f, int swipes = 12) {
    auto size = eng::Director::instance().getWindowSize();
    float y = GameHarness::centreOf(strip).y;
    for (int guard = 0; guard < swipes && panel.getCurrentPage() != page; ++guard) {
        float dx = panel.getCurrentPage() < page ? -size.width / 4 : size.width / 4;
        eng::Vec2 from{size.width / 2, y};
        game.dragAt(from, from + eng::Vec2{dx, 0}, 0.25f);
        game.step(settle);
    }
    EXPECT_EQ(panel.getCurrentPage(), page);
}

// Presses the tool and pulls it up into a drag; the finger stays down where this returns.
inline eng::Vec2 pullUp(GameHarness& game, const eng::Node& tool) {
    eng::Vec2 finger = GameHarness::centreOf(tool);
    game.touchDown(finger);
    game.frames(1);
    finger += eng::Vec2{0, 100};
    game.touchMove(finger);
    game.frames(1);
    return finger;
}

// Taps the open list's icon of item `number` (1 first), scrolling it into view if need be.
inline void chooseInList(GameHarness& game, const VelkListView& list, int number) {
    const auto icons = list.getIcons();
    ASSERT_GE(static_cast<int>(icons.size()), number);
    ASSERT_TRUE(list.getTable());
    auto [low, high] = screenBox(*list.getTable());
    const eng::Vec2 middle{(low.x + high.x) / 2, (low.y + high.y) / 2};
    for (int guard = 0; guard < 20; ++guard) {
        auto icon = icons[static_cast<size_t>(number - 1)];
        auto [iconLow, iconHigh] = screenBox(*icon);
        if (icon->getParent() && iconLow.y >= low.y && iconHigh.y <= high.y) {
            game.tapAt({(iconLow.x + iconHigh.x) / 2, (iconLow.y + iconHigh.y) / 2});
            game.frames(1);
            return;
        }
        // An item below the area (or not yet in a cell) comes up as the finger pushes the list
        // up; one above comes down.
        const bool below = !icon->getParent() || iconLow.y < low.y;
        const float dy = below ? 150.0f : -150.0f;
        game.dragAt(middle - eng::Vec2{0, dy / 2}, middle + eng::Vec2{0, dy / 2}, 0.2f);
        game.step(0.8f);
    }
    auto [iconLow, iconHigh] = screenBox(*icons[static_cast<size_t>(number - 1)]);
    ADD_FAILURE() << "item " << number << " never came into view: area " << ::testing::PrintToString(low)
                  << " " << ::testing::PrintToString(high) << ", item " << ::testing::PrintToString(iconLow)
                  << " " << ::testing::PrintToString(iconHigh);
}

}  // namespace velk::test
