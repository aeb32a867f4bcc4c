// The clock of the fruit step: once both eye slices are laid, a drop on the fruit page shows
// the clock, which ticks one turn of its hand and goes (2 s in all); then the slices may be
// tapped away and a hand shows where. Another drop on the fruit page while both slices lie
// starts the clock again from the beginning.
#pragma once

namespace velk {

class MaskToolView;

class FruitClock {
public:
    static constexpr float kGrow = 0.5f;
    static constexpr float kTurn = 1.0f;

    // Tested at the start of every drop, with or without a tool in hand.
    static void onDropTest(MaskToolView& panel);
};

}  // namespace velk
