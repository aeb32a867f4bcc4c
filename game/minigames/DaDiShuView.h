// Whack-a-mole: for a minute, moles and bombs pop out of ten holes ("dishu1" to "dishu10" in the
// UI layout). Tapping a mole scores a point (a "+1" rises, the hammer swings); tapping a bomb ends
// the game 0.3 s later. Moles come out faster and faster: the spawner fires after 2.0 s, then
// 0.05 s sooner each time down to 0.8 s, and a third of the time a second mole comes with the
// first. At most ten are out at once, never two in one hole. The score goes to the coins in the
// result dialog.
#pragma once

#include <memory>
#include <vector>

#include "minigames/VelkMiniGameView.h"

namespace velk {

class DiShuView;

class DaDiShuView : public VelkMiniGameView {
public:
    static constexpr int kHoles = 10;
    static constexpr float kFirstSpawnSeconds = 2.0f;
    static constexpr float kSpawnSpeedUp = 0.05f;
    static constexpr float kFastestSpawnSeconds = 0.8f;
    // From striking a bomb to the end of the game.
    static constexpr float kBombSeconds = 0.3f;
    static constexpr float kPopUpSeconds = 0.5f;
    static constexpr float kPopUpRise = 100;
    static constexpr float kHammerSeconds = 0.3f;

    DaDiShuView();
    static std::shared_ptr<DaDiShuView> create() { return createView<DaDiShuView>(); }

    // The spawner's next interval after one of `dt`: 0.05 s shorter, never below 0.8 s.
    static float nextSpawnInterval(float dt);

    void onRun() override;
    // One or two moles, then the spawner comes back a little sooner.
    virtual void updateShow(float dt);
    // A mole (or bomb) in a free hole, while fewer than ten are out.
    void onAddDiShu();
    // Forgets a mole that has gone down or been struck; the others keep their order.
    void removeDiShu(DiShuView* mole);
    const std::vector<std::shared_ptr<DiShuView>>& getMoles() const { return moles_; }

    // Strikes the first mole under the finger that is still up; every touch is taken.
    bool onTouchBegan(const eng::Touch& touch) override;

    // A struck mole's point, once its 0.3 s have passed.
    void onMoleScored() { addPoint(); }

private:
    void startPlay() override;
    void stopPlay() override;
    void pausePieces() override;
    void resumePieces() override;
    std::shared_ptr<MiniGameResultView> createResult() const override;
    std::shared_ptr<MiniGamePauseView> createPause() const override;

    void addPopUp(eng::Vec2 at);
    void addHammer(eng::Vec2 at);

    std::vector<std::shared_ptr<DiShuView>> moles_;
};

}  // namespace velk
