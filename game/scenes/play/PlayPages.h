// What a page change of the feeding panel does, as a table of page rules. Every change tidies
// the same way first: the pickers go down and the tick goes, the hint hands stop, a pour under
// way is taken away, a shown bowl slides out of the room, a ball still bouncing ends its game,
// the bowl's levels empty and the ball goes home. Then the new page's rule says where the bowl
// stands, whether the ball waits grey in the room with its tool shown, and whether the hint hand
// shows the way to the kiss mark. A page without a rule keeps only the tidying.
#pragma once

#include <optional>

#include "core/Node.h"

namespace velk {

inline constexpr int kPlayBowlPage = 1, kPlayWaterPage = 3, kPlayKissPage = 5, kPlayBallPage = 6;
// A picker's height while closed, and the grey of what is not ready yet.
inline constexpr float kPlayPickerDown = -200.0f;
inline constexpr eng::Color3B kPlayGrey{100, 100, 100};

enum class BowlOnPage {
    SlidesAway,  // a shown bowl slides out of the room
    GoneAtOnce,  // a shown bowl is hidden at once
    AsItWas,     // at home, shown, tinted as it was: white once placed, grey before
    Placed,      // at home, shown, white: there is always a bowl to pour into
};

struct PlayPageRule {
    int page;
    BowlOnPage bowl = BowlOnPage::SlidesAway;
    bool ballWaits = false;
    bool kissHint = false;
};

inline constexpr PlayPageRule kPlayPageRules[] = {
    {.page = kPlayBowlPage, .bowl = BowlOnPage::AsItWas},
    {.page = kPlayWaterPage, .bowl = BowlOnPage::Placed},
    {.page = kPlayKissPage, .kissHint = true},
    {.page = kPlayBallPage, .bowl = BowlOnPage::GoneAtOnce, .ballWaits = true},
};

struct PlayRoomHomes {
    eng::Vec2 bowl, ball;
};

// What a page change works on: the panel's layout, the room (the panel's own layout when there is
// no scene) and the scene's homes of the bowl and the ball (none without a scene).
struct PlayPageSpace {
    eng::NodePtr panel;
    eng::NodePtr room;
    std::optional<PlayRoomHomes> homes;
};

// The tidying of every page change, then the rule of `page`, if it has one.
void turnPlayPage(const PlayPageSpace& space, int page);

}  // namespace velk
