#include "services/sound/VelkSoundManager.h"

#include <algorithm>
#include <cstdlib>

#include "audio/Audio.h"
#include "state/RandomDraw.h"
#include "state/RunInstance.h"

namespace velk {

VelkSoundManager* VelkSoundManager::getInstance() {
    return RunInstance<VelkSoundManager>::get([] { return std::make_shared<VelkSoundManager>(); });
}

void VelkSoundManager::onPlayEffect(const std::string& file) {
    if (soundOn_) eng::Audio::instance().playEffect(file);
}

void VelkSoundManager::onPreloadEffect(const std::string& file) {
    eng::Audio::instance().preloadEffect(file);
}

void VelkSoundManager::onPlayLoopEffect(const std::string& file) {
    if (!soundOn_) return;
    int id = eng::Audio::instance().playEffect(file, true);
    loops_.push_back({file, static_cast<unsigned int>(id)});
}

void VelkSoundManager::onStopLoopEffect(const std::string& file) {
    if (!soundOn_) return;
    auto it = std::find_if(loops_.begin(), loops_.end(), [&](const LOOPEFFECT& e) { return e.name == file; });
    if (it == loops_.end()) return;
    eng::Audio::instance().stopEffect(static_cast<int>(it->effectId));
    loops_.erase(it);
}

void VelkSoundManager::onStopLoopEffects() {
    auto& audio = eng::Audio::instance();
    for (const auto& loop : loops_) audio.stopEffect(static_cast<int>(loop.effectId));
    loops_.clear();
}

void VelkSoundManager::onPlayBgSound(const std::string& file) {
    auto& audio = eng::Audio::instance();
    audio.playMusic(file, true);
    if (!soundOn_) audio.stopMusic();
}

void VelkSoundManager::onStopSound() {
    soundOn_ = false;
    auto& audio = eng::Audio::instance();
    audio.stopAllEffects();
    loops_.clear();
    audio.pauseMusic();
}

void VelkSoundManager::onPlaySound() {
    soundOn_ = true;
    eng::Audio::instance().resumeMusic();
}

void VelkSoundManager::onRandomEffect() {
    // Two draws, as the rest of the game's randomness: the chance first, then which meow.
    if (randomBelow(3) != 2) return;
    onPlayEffect("cat" + std::to_string(randomBelow(3) + 1) + ".mp3");
}

}  // namespace velk
