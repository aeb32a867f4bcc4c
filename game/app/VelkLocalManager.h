// Saved progress: copies the four values that outlive a launch between the game state and the
// engine's settings store. Reading happens once at start-up; whoever changes a saved value
// writes all four right after (mini-game results, spending, the store's video count, a cat
// bought). Nothing is saved on the way to the background or at exit.
#pragma once

namespace velk {

class VelkLocalManager {
public:
    static VelkLocalManager* getInstance();

    // Absent keys read as 0 / false.
    void onReadLocal();
    void onWriteLocal();
};

}  // namespace velk
