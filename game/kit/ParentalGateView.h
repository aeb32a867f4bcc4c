// The grown-ups' gate: what stands before anything that leaves the game or is meant for a parent
// (more games, the host's common page, mailing the picture). A card over a grey backdrop asks a
// sum of two numbers from 2 to 9 and offers four big number buttons; only the right one lets the
// request through. A wrong one shakes the card and closes it, the cross closes it, and a scene
// switch empties the effects layer it lies in; nothing reaches the host in any of these cases.
// Where the host answers "true" to "hasParentalGate" it gates these pages itself, and the request
// goes through at once. The sums come from the gate's own seeded sequence, so a replayed run
// meets the same ones and the game's random draws are left alone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/VelkBaseView.h"

namespace velk {

class ParentalGateView : public VelkBaseView {
public:
    static constexpr const char* kLayout = "gate/gate.csb";
    static constexpr const char* kHostQuery = "hasParentalGate";
    // Ahead of every other modal dialog: the gate may open over the picture overlay.
    static constexpr int kTouchPriority = -4;
    static constexpr int kChoices = 4;
    // Above the stars and bursts of the effects layer.
    static constexpr int kZ = 100;
    static constexpr float kShakeSeconds = 0.4f;

    // Runs `pass` once the gate is passed, or at once where the host gates these pages itself.
    static void ask(std::function<void()> pass);
    static std::shared_ptr<ParentalGateView> create(std::function<void()> pass);

    void onRun() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

    // The sum shown, "a + b = ?", and its answer (for scripts and tests the right button is
    // named "answer", the others "choice").
    int getAnswer() const { return answer_; }

private:
    void askNewSum();
    void close();

    std::function<void()> pass_;
    int answer_ = 0;
    bool closing_ = false;
};

}  // namespace velk
