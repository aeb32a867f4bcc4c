// The single gate to the audio engine: one looping background music, one-shot effects, looping
// effects stopped by name, and the global sound switch of the music button (on at every launch,
// not saved). Names are bare ("click_btn.mp3") or with their folder ("sound/bg.mp3"); the
// "sound" search path finds both.
#pragma once

#include <string>
#include <vector>

namespace velk {

struct LOOPEFFECT {
    std::string name;
    unsigned int effectId = 0;
};

class VelkSoundManager {
public:
    static VelkSoundManager* getInstance();

    void onPlayEffect(const std::string& file);
    // Loads now, whether sound is on or not.
    void onPreloadEffect(const std::string& file);
    void onPlayLoopEffect(const std::string& file);
    // Stops the oldest loop started with this name; others of the same name keep playing.
    void onStopLoopEffect(const std::string& file);
    // Stops every loop; one-shot effects and the music play on.
    void onStopLoopEffects();
    void onPlayBgSound(const std::string& file);
    // Sound off: every effect stops, loops are forgotten, the music pauses.
    void onStopSound();
    // Sound on: the music resumes; loops stopped by onStopSound stay stopped.
    void onPlaySound();
    // One time in three, a random one of the three meows.
    void onRandomEffect();

    bool getIsSound() const { return soundOn_; }
    // Loops started and not yet stopped, oldest first.
    const std::vector<LOOPEFFECT>& getLoopEffects() const { return loops_; }

private:
    bool soundOn_ = true;
    std::vector<LOOPEFFECT> loops_;
};

}  // namespace velk
