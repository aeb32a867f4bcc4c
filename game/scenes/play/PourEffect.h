// Food or water dropped on a placed bowl is poured into it, as the pour of its kind says
// (PlayPours.h): the bag or the bottle flies to the spot above the bowl, tips its stream while
// the bowl's level fills, then slides away; the hint hand shows the way from the bowl to the
// mouth, and the tool grows back in the panel. A page change during the pour takes the sprite
// away: the level still fills, and the tool comes back without its shadow.
#pragma once

#include "scenes/play/PlayPours.h"
#include "scenes/play/PlayTools.h"

namespace velk {

class PourEffect : public PlayReachEffect {
public:
    constexpr PourEffect(const PlayPour& pour, PlayPickUp pickUp)
        : PlayReachEffect("wan", true, pickUp), pour_(pour) {}
    std::string_view useLoop() const override { return pour_.soundLoops ? pour_.sound : std::string_view{}; }

protected:
    void onReached(PlayContext& context) const override;

private:
    const PlayPour& pour_;
};

}  // namespace velk
