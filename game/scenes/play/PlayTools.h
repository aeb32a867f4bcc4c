// The feeding panel's tools as the panel knows them: one table record each (ToolTable.h) with the
// picture the finger carries and its extras, and one effect each saying what the tool does in
// the room. Two kinds of effect: reaching a node of the room uses the tool up (a bowl placed on
// the scene's bowl, food and water poured into a placed bowl, a kiss on the face, the ball) and
// hands the rest to the panel; rubbing takes the crumbs or the stain on the floor one stage
// further and keeps the tool in hand. Each rub starts only from a stage's exact opacity, so three
// rubs at least half a second apart clean the floor. An effect also says what comes with its
// tool when it is picked up (the panel's background sliding away, the bowl or food type set).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "kit/ToolTable.h"

namespace velk {

enum class PlayAction { PlaceBowl, PourFood, Sweep, PourWater, Wipe, Kiss, Ball };

struct PlayWork {
    // The panel's part when a tool has reached its target, while the copy is still in hand.
    std::function<void(PlayAction)> onReached;
};

using PlayContext = ToolContext<PlayWork>;
using PlayTool = PanelTool<PlayWork>;

// Beside the table's copy extras.
struct PlayPickUp {
    bool hidesPanel = false;  // the panel's background slides down out of the way
    int bowlType = 0;         // set in the game state; 0: none
    int foodType = 0;
};

class PlayToolEffect : public ToolEffect<PlayWork> {
public:
    constexpr PlayToolEffect(PlayAction action, std::string_view target, PlayPickUp pickUp)
        : action_(action), target_(target), pickUp_(pickUp) {}
    PlayAction getAction() const { return action_; }
    const PlayPickUp& getPickUp() const { return pickUp_; }

protected:
    PlayAction action_;
    std::string_view target_;  // a node of the room
    PlayPickUp pickUp_;
};

class PlayReachEffect : public PlayToolEffect {
public:
    constexpr PlayReachEffect(PlayAction action, std::string_view target, bool needsPlacedBowl,
                              PlayPickUp pickUp = {})
        : PlayToolEffect(action, target, pickUp), needsPlacedBowl_(needsPlacedBowl) {}
    bool onMoved(PlayContext& context, const eng::Touch& touch, eng::Vec2 at) const override;

private:
    bool needsPlacedBowl_;  // the target must be tinted white: a bowl has been placed
};

class PlayRubEffect : public PlayToolEffect {
public:
    constexpr PlayRubEffect(PlayAction action, std::string_view target)
        : PlayToolEffect(action, target, {.hidesPanel = true}) {}
    bool onMoved(PlayContext& context, const eng::Touch& touch, eng::Vec2 at) const override;
};

struct RubStage {
    uint8_t from, start, to;  // a rub on opacity `from` sets `start`, then fades to `to`
};
inline constexpr std::array<RubStage, 3> kRubStages{{{255, 249, 125}, {125, 124, 75}, {75, 44, 1}}};
inline constexpr float kRubFade = 0.5f;

std::span<const PlayTool> playTools();

// The effect of a table tool as the feeding panel's own, or null.
const PlayToolEffect* playEffectOf(const PlayTool& tool);

}  // namespace velk
