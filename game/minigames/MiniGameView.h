// The map's mini-game corner: a pulsing button that opens the chooser of the two coin games, and
// the player's coin count beside it, rewritten every 0.1 s so that coins earned or spent anywhere
// show almost at once. It is a child of the map view and lives as long as the map.
#pragma once

#include "kit/VelkBaseView.h"

namespace velk {

class MiniGameView : public VelkBaseView {
public:
    static constexpr const char* kLayout = "minigame/minigame.csb";
    static constexpr float kCoinRefreshSeconds = 0.1f;
    // The button grows to 1.2 and shrinks to 0.8 of its scale, half a second each way.
    static constexpr float kPulseLarger = 1.2f, kPulseSmaller = 0.8f, kPulseSeconds = 0.5f;

    static std::shared_ptr<MiniGameView> create() { return createView<MiniGameView>(); }

    void onRun() override;
    // Writes the coins into "num".
    void refreshCoins();

    // Only a touch on the button is taken; lifting it opens the chooser.
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

    void onEnter() override;
    void onExit() override;
};

}  // namespace velk
