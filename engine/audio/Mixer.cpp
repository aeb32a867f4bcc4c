#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Float full scale to 16-bit samples (the decoders' 16-bit to float, the other way).
constexpr float kScale = 32768.0f;

}  // namespace

Mixer::Mixer() : limiter_(kMixRate) {}

void Mixer::playMusic(std::shared_ptr<const PcmSound> sound, bool loop) {
    std::lock_guard lock(mutex_);
    music_.reset();
    musicPaused_ = false;
    if (sound) music_ = Voice{std::move(sound), 0, loop};
}

void Mixer::setMusicPaused(bool paused) {
    std::lock_guard lock(mutex_);
    musicPaused_ = paused;
}

void Mixer::stopMusic() {
    std::lock_guard lock(mutex_);
    music_.reset();
}

bool Mixer::isMusicPlaying() const {
    std::lock_guard lock(mutex_);
    return music_ && !musicPaused_;
}

bool Mixer::playEffect(int id, std::shared_ptr<const PcmSound> sound, bool loop) {
    if (!sound) return false;
    std::lock_guard lock(mutex_);
    if (effects_.size() >= kMaxEffects) return false;
    effects_[id] = Voice{std::move(sound), 0, loop};
    return true;
}

void Mixer::stopEffect(int id) {
    std::lock_guard lock(mutex_);
    effects_.erase(id);
}

void Mixer::stopAllEffects() {
    std::lock_guard lock(mutex_);
    effects_.clear();
}

bool Mixer::isEffectPlaying(int id) const {
    std::lock_guard lock(mutex_);
    return effects_.contains(id);
}

void Mixer::clear() {
    std::lock_guard lock(mutex_);
    music_.reset();
    musicPaused_ = false;
    effects_.clear();
    limiter_ = Limiter(kMixRate);
}

bool Mixer::addVoice(Voice& voice, float* mix, size_t frames) {
    const PcmSound& sound = *voice.sound;
    const size_t length = sound.frames();
    const bool mono = sound.channels == 1;
    for (size_t f = 0; f < frames; ++f) {
        if (voice.frame >= length) {
            if (!voice.loop || length == 0) return false;
            voice.frame = 0;
        }
        const float* in = sound.samples.data() + voice.frame * static_cast<size_t>(sound.channels);
        mix[f * kChannels] += in[0];
        mix[f * kChannels + 1] += in[mono ? 0 : 1];
        ++voice.frame;
    }
    return voice.loop || voice.frame < length;
}

void Mixer::render(int16_t* out, size_t frames) {
    std::lock_guard lock(mutex_);
    mix_.assign(frames * kChannels, 0.0f);
    if (music_ && !musicPaused_ && !addVoice(*music_, mix_.data(), frames)) music_.reset();
    for (auto it = effects_.begin(); it != effects_.end();)
        it = addVoice(it->second, mix_.data(), frames) ? std::next(it) : effects_.erase(it);
    limiter_.process(mix_.data(), frames, kChannels);
    for (size_t i = 0; i < frames * kChannels; ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(mix_[i] * kScale), -32768L, 32767L));
    rendered_.fetch_add(frames, std::memory_order_release);
}

}  // namespace eng
