#include "audio/Audio.h"

#include <utility>

#include "audio/AudioOutput.h"
#include "audio/Mixer.h"
#include "audio/SoundCache.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {

struct Audio::Impl {
    std::shared_ptr<AudioOutput> output;  // null: silent
    int nextId = 1;
    Mixer mixer;
    SoundCache sounds;

    // The sound to play, or null with no output; without one a name is still looked up, so a
    // missing file is reported the same either way.
    std::shared_ptr<const PcmSound> sound(std::string_view file) {
        if (output) return sounds.get(file);
        FileUtils::instance().find(file, "sound");
        return nullptr;
    }
};

Audio& Audio::instance() {
    static Audio* audio = [] {
        auto* a = new Audio();
        a->impl_ = new Impl();
        return a;
    }();
    return *audio;
}

void Audio::record(LogEntry entry) {
    // A long session must not grow without end: the oldest half goes once the log is full.
    constexpr size_t kKept = 4096;
    // At 8192 entries the first 4096 go and the push leaves 4097, so the kept entries are shifted
    // once in 4096 requests instead of at each one.
    if (log_.size() >= 2 * kKept) log_.erase(log_.begin(), log_.begin() + kKept);
    log_.push_back(std::move(entry));
}

bool Audio::open(std::shared_ptr<AudioOutput> output) {
    close();
    if (!output) return false;
    std::string why;
    output->setPaused(outputPaused_);
    if (!output->start(impl_->mixer, why)) {
        logInfo("no audio device (" + why + "): the game runs silent");
        return false;
    }
    impl_->output = std::move(output);
    return true;
}

void Audio::close() {
    auto& d = *impl_;
    if (!d.output) return;
    d.output->stop();
    d.output.reset();
    d.mixer.clear();
    d.sounds.clear();
}

void Audio::setOutputPaused(bool paused) {
    outputPaused_ = paused;
    if (impl_->output) impl_->output->setPaused(paused);
}

uint64_t Audio::framesMixed() const {
    return impl_->mixer.framesRendered();
}

void Audio::playMusic(std::string_view file, bool loop) {
    record({"music", std::string(file), 0, loop});
    // A missing track still ends the one before, as a new track would.
    if (auto sound = impl_->sound(file); impl_->output) impl_->mixer.playMusic(std::move(sound), loop);
}

void Audio::pauseMusic() {
    record({"pauseMusic", {}, 0, false});
    impl_->mixer.setMusicPaused(true);
}

void Audio::resumeMusic() {
    record({"resumeMusic", {}, 0, false});
    impl_->mixer.setMusicPaused(false);
}

void Audio::stopMusic() {
    record({"stopMusic", {}, 0, false});
    impl_->mixer.stopMusic();
}

bool Audio::isMusicPlaying() const {
    return impl_->mixer.isMusicPlaying();
}

int Audio::playEffect(std::string_view file, bool loop) {
    auto& d = *impl_;
    const int id = d.nextId++;
    record({"effect", std::string(file), id, loop});
    if (auto sound = d.sound(file)) d.mixer.playEffect(id, std::move(sound), loop);
    return id;
}

void Audio::stopEffect(int id) {
    record({"stopEffect", {}, id, false});
    impl_->mixer.stopEffect(id);
}

void Audio::stopAllEffects() {
    record({"stopAllEffects", {}, 0, false});
    impl_->mixer.stopAllEffects();
}

bool Audio::isEffectPlaying(int id) const {
    return impl_->mixer.isEffectPlaying(id);
}

void Audio::preloadEffect(std::string_view file) {
    record({"preload", std::string(file), 0, false});
    impl_->sound(file);
}

void Audio::preloadMusic(std::string_view file) {
    preloadEffect(file);  // music and effects are decoded and kept alike
}

}  // namespace eng
