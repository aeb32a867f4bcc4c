// What the two coin games have in common: a one-minute clock, the score, the pause button at the
// top right, the end of the game with its result dialog, and the navigation buttons hidden for as
// long as a game is on stage. A game is an overlay in the main layer on top of the map; it builds
// its background (z 0) and its UI layout (z 2) here and adds its own pieces (moles, fruit) itself.
//
// The clock ticks every second from 60: it shows 01:00 at the start and 00:00 a minute later,
// and the tick after that plays the time-up sound and ends the game (61 s after the start). A
// game ends once: whatever ends it second (the clock running out just after a bomb) is ignored,
// so there is one result dialog and the score reaches the coins once. Once the game has ended
// nothing scores (a mole struck in its last 0.3 s) and the pause button does nothing, so the
// result shows exactly what it credits; a game closed before its result came (it ended while
// paused) credits its score as it goes.
#pragma once

#include <memory>
#include <string>

#include "kit/VelkBaseView.h"
#include "services/layouts/VelkReaderManager.h"

namespace velk {

class MiniGameResultView;
class MiniGamePauseView;

// The files one game is made of.
struct MiniGameFiles {
    const char* background;  // loaded with ALIGN_CENTER, SCALE_BIG
    const char* ui;          // SCALE_SMALL, placed by uiAlign; holds the texts "shijian" and "score"
    ALIGNTYPE uiAlign;
    const char* pauseButton;
    const char* timeUpSound;
};

// "01:00" for 60, "00:09" for 9: minutes and seconds, each at least two digits.
std::string clockText(int seconds);

class VelkMiniGameView : public VelkBaseView {
public:
    static constexpr int kGameSeconds = 60;
    static constexpr float kClockSeconds = 1.0f;
    static constexpr float kResultDelay = 0.1f;
    static constexpr int kDialogZ = 100;
    static constexpr int kBackgroundZ = 0;
    static constexpr int kUiZ = 2;
    // Big-scale points from the top edge to the pause button's centre.
    static constexpr float kPauseButtonTop = 160;

    int getTimeLeft() const { return timeLeft_; }
    bool getIsGameOver() const { return isGameOver_; }
    virtual int getScore() const { return score_; }
    virtual void setScore(int score) { score_ = score; }

    // One second off the clock.
    virtual void updateTimer(float dt);
    // Shows the clock, or ends the game with the time-up sound once it has run out.
    void onChangeTimer();
    // Shows the score.
    void onChangeScore();
    // Ends the game: no more play, the pieces stop, the result dialog 0.1 s later. Only the first
    // call acts.
    void onGameOver();
    // The pause button: the game and its pieces stand still under the pause dialog. Nothing once
    // the game is over.
    void onPause();
    // The pause dialog's way back: the game and its pieces go on.
    void onResume();

    void onEnter() override;
    void onExit() override;

protected:
    explicit VelkMiniGameView(const MiniGameFiles& files) : files_(files) {}

    // Loads the two layouts, shows the clock and the score and adds the pause button.
    void buildBoard();
    // Scores one point and shows it, while the game is on.
    void addPoint();

    // The game's own schedules (spawning, catching), started on entering the stage.
    virtual void startPlay() = 0;
    // Stops those schedules and the pieces when the game ends.
    virtual void stopPlay() = 0;
    virtual void pausePieces() = 0;
    virtual void resumePieces() = 0;
    virtual std::shared_ptr<MiniGameResultView> createResult() const = 0;
    virtual std::shared_ptr<MiniGamePauseView> createPause() const = 0;

private:
    MiniGameFiles files_;
    int timeLeft_ = kGameSeconds;
    bool isGameOver_ = false;
    bool scoreCredited_ = false;
    int score_ = 0;
};

}  // namespace velk
