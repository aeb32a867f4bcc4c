// Saved progress: copies the four values that outlive a launch between the game state and the
// engine's settings store. Reading happens once at start-up; whoever changes a saved value
// writes all four right after (mini-game results, spending, the store's video count, a cat
// bought). The four go to the file in one atomic write, so an action that changes several of
// them (a purchase: the coins and the cat; a video: the count and the cat it opens) makes all
// its changes first and then writes once: a process killed at any moment leaves the values
// from before the action or after it, never a mix. Nothing is saved on the way to the
// background or at exit.
#pragma once

namespace velk {

class VelkLocalManager {
public:
    static VelkLocalManager* getInstance();

    // Absent keys read as 0 / false.
    void onReadLocal();
    // One write of all four values; none when they are as the file holds them.
    void onWriteLocal();
};

}  // namespace velk
