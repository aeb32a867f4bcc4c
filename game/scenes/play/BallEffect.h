// The ball dropped on the room's ball throws it: the ball shows, bounces in place three times
// with its looping sound, and then comes back to the panel from where it played. A page change
// ends a game still going (endBallGame), so its sound stops and its tool comes back.
#pragma once

#include "scenes/play/PlayTools.h"

namespace velk {

class BallEffect : public PlayReachEffect {
public:
    static constexpr std::string_view kLoop = "qiu.mp3";

    constexpr BallEffect() : PlayReachEffect("qiu", false) {}
    std::string_view useLoop() const override { return kLoop; }

protected:
    void onReached(PlayContext& context) const override;
};

// The room's ball stops at `from`, unseen, and the panel's ball tool slides home from there.
void endBallGame(const eng::NodePtr& room, const eng::NodePtr& panel, eng::Vec2 from);

}  // namespace velk
