// The lips dropped on the cat's face give it a kiss: a kiss flies from the finger to the kiss mark
// ("qinqin", on the mouth) and pulses there with hearts and its sound for 2 s, then slides away,
// and the lips grow back in the panel. Picking the lips up puts the panel's hint hand away; lips
// let go before they reach the face take the hearts away.
#pragma once

#include "scenes/play/PlayTools.h"

namespace velk {

class KissEffect : public PlayReachEffect {
public:
    static constexpr int kHeartsTag = 10000;
    static constexpr std::string_view kSound = "qinwen.mp3";

    constexpr KissEffect() : PlayReachEffect("maolian", false) {}
    void onPickedUp(PlayContext& context) const override;
    void onLetGo(PlayContext& context) const override;
    std::string_view useLoop() const override { return kSound; }

protected:
    void onReached(PlayContext& context) const override;
};

}  // namespace velk
