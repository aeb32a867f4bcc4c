// The result dialog of a coin game: the score, the coins it earned, "back" and "again". The
// score is added to the player's coins and saved at once, when the dialog is given it; "back"
// closes the game (the map is under it), "again" closes it and starts a fresh one in the main
// layer. The dialog is a child of its game view.
#pragma once

#include <functional>
#include <memory>

#include "minigames/MiniGameDialogView.h"

namespace velk {

class MiniGameResultView : public MiniGameDialogView {
public:
    // Shows the score in "score" and "coin"; the coins grow by it and are saved.
    void onChangeScore(int score);
    // The coins grow by `score` (stopping at the largest int) and are saved.
    static void creditScore(int score);
    void onTouchEnded(const eng::Touch& touch) override;

protected:
    using GameFactory = std::function<std::shared_ptr<eng::Node>()>;
    MiniGameResultView(const char* layout, GameFactory newGame)
        : MiniGameDialogView(layout, {"back", "again"}), newGame_(std::move(newGame)) {}

private:
    GameFactory newGame_;
};

}  // namespace velk
