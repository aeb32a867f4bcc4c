// A bowl of the picker dropped on the scene's bowl places it: the scene's bowl takes that bowl's
// picture and turns white (placed), the food tool turns white too (it has a bowl to pour into),
// and the picked bowl grows back in the picker.
#pragma once

#include "scenes/play/PlayTools.h"

namespace velk {

class BowlEffect : public PlayReachEffect {
public:
    constexpr explicit BowlEffect(int bowlType) : PlayReachEffect("wan", false, {.bowlType = bowlType}) {}

protected:
    void onReached(PlayContext& context) const override;
};

}  // namespace velk
