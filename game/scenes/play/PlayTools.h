// The feeding panel's tools as the panel knows them: one table record each (ToolTable.h) with the
// picture the finger carries and its extras, and one effect each saying what the tool does in
// the room. Two kinds of effect: a reaching effect uses its tool up on a node of the room (a
// bowl placed on the scene's bowl, food and water poured into a placed bowl, a kiss on the face,
// the ball) and plays its use there itself (BowlEffect.h, PourEffect.h, KissEffect.h,
// BallEffect.h); rubbing takes the crumbs or the stain on the floor one stage further and keeps
// the tool in hand. Each rub starts only from a stage's exact opacity, so three rubs at least half
// a second apart clean the floor. An effect also says what comes with its tool when it is picked
// up (the panel's background sliding away, the bowl or food type set).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kit/ToolTable.h"

namespace velk {

// The feeding room keeps what it has been through in its nodes: no counters.
struct PlayWork {};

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
    constexpr PlayToolEffect(std::string_view target, PlayPickUp pickUp) : target_(target), pickUp_(pickUp) {}
    const PlayPickUp& getPickUp() const { return pickUp_; }
    void onPickedUp(PlayContext& context) const override;

protected:
    std::string_view target_;  // a node of the room
    PlayPickUp pickUp_;
};

// Reaching its target uses the tool up: the use runs (onReached, the copy still in hand), then
// the tool is laid down.
class PlayReachEffect : public PlayToolEffect {
public:
    constexpr PlayReachEffect(std::string_view target, bool needsPlacedBowl, PlayPickUp pickUp = {})
        : PlayToolEffect(target, pickUp), needsPlacedBowl_(needsPlacedBowl) {}
    bool onMoved(PlayContext& context, const eng::Touch& touch, eng::Vec2 at) const override;

protected:
    virtual void onReached(PlayContext& context) const = 0;

private:
    bool needsPlacedBowl_;  // the target must be tinted white: a bowl has been placed
};

class PlayRubEffect : public PlayToolEffect {
public:
    constexpr explicit PlayRubEffect(std::string_view target)
        : PlayToolEffect(target, {.hidesPanel = true}) {}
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
