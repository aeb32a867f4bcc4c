// The mix: one music voice and any number of effect voices (up to kMaxEffects), summed in
// float and passed through a limiter, handed to an output as interleaved stereo 16-bit frames
// at kMixRate. The game thread starts and stops voices; the output's own thread asks for frames
// (render). The two meet under one lock held only for a voice change or one buffer's mixing.
// Voices that play out are dropped as they end, so "is it playing" is answered exactly.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "audio/Limiter.h"
#include "audio/PcmSound.h"

namespace eng {

class Mixer {
public:
    static constexpr int kChannels = 2;
    // Enough for every effect a busy scene starts at once; past it a new effect stays silent
    // rather than cut one that is sounding.
    static constexpr size_t kMaxEffects = 64;

    Mixer();

    // Replaces the music (from its start); a null sound just ends the music there was.
    void playMusic(std::shared_ptr<const PcmSound> sound, bool loop);
    void setMusicPaused(bool paused);
    void stopMusic();
    bool isMusicPlaying() const;

    // False when it cannot start (no sound, or kMaxEffects already sounding).
    bool playEffect(int id, std::shared_ptr<const PcmSound> sound, bool loop);
    void stopEffect(int id);
    void stopAllEffects();
    bool isEffectPlaying(int id) const;

    // Ends every voice and lets the limiter go, as a fresh mixer.
    void clear();

    // Mixes the next `frames` frames into `out` (kChannels samples a frame). The output's thread.
    void render(int16_t* out, size_t frames);
    // Frames rendered so far: how far the output has taken the mix.
    uint64_t framesRendered() const { return rendered_.load(std::memory_order_acquire); }

private:
    struct Voice {
        std::shared_ptr<const PcmSound> sound;
        size_t frame = 0;
        bool loop = false;
    };
    // Adds the voice's next `frames` frames to the mix; false once it has played out.
    static bool addVoice(Voice& voice, float* mix, size_t frames);

    mutable std::mutex mutex_;
    std::optional<Voice> music_;
    bool musicPaused_ = false;
    std::map<int, Voice> effects_;
    Limiter limiter_;
    std::vector<float> mix_;
    std::atomic<uint64_t> rendered_{0};
};

}  // namespace eng
