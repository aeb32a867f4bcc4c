#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "audio/EffectChannels.h"
#include "audio/QuietAlsa.h"
#include "audio/SoundCache.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {

struct Audio::Impl {
    bool open = false;
    int nextId = 1;
    SoundCache sounds;
    EffectChannels channels;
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
    if (log_.size() >= 2 * kKept) log_.erase(log_.begin(), log_.begin() + kKept);
    log_.push_back(std::move(entry));
}

bool Audio::open() {
    auto& d = *impl_;
    if (d.open) return true;
    // Without a sound card the audio libraries would fill standard error; the one line below says it.
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo(std::string("no audio (") + SDL_GetError() + "): the game runs silent");
        return false;
    }
    const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    if ((Mix_Init(wanted) & wanted) != wanted)
        logInfo(std::string("some sound formats are missing: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo(std::string("no audio device (") + Mix_GetError() + "): the game runs silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    d.channels.attach();
    d.open = true;
    setOutputPaused(outputPaused_);
    return true;
}

void Audio::setOutputPaused(bool paused) {
    outputPaused_ = paused;
    if (!impl_->open) return;
    // SDL_mixer keeps its device id to itself; the devices the engine has open are the ones SDL
    // does not report as stopped (ids from 2 are those of SDL_OpenAudioDevice).
    for (SDL_AudioDeviceID id = 2; id < 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) SDL_PauseAudioDevice(id, paused ? 1 : 0);
}

void Audio::close() {
    auto& d = *impl_;
    if (!d.open) return;
    Mix_HaltMusic();
    d.channels.detach();
    d.sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
}

void Audio::playMusic(std::string_view file, bool loop) {
    record({"music", std::string(file), 0, loop});
    auto& d = *impl_;
    if (!d.open) {
        FileUtils::instance().find(file, "sound");
        return;
    }
    if (auto* music = d.sounds.music(file)) {
        if (Mix_PlayMusic(music, loop ? -1 : 0) != 0)
            logInfo("music \"" + std::string(file) + "\" cannot start: " + Mix_GetError());
    } else {
        Mix_HaltMusic();  // a missing track still ends the one before, as a new track would
    }
}

void Audio::pauseMusic() {
    record({"pauseMusic", {}, 0, false});
    if (impl_->open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    record({"resumeMusic", {}, 0, false});
    if (impl_->open) Mix_ResumeMusic();
}

void Audio::stopMusic() {
    record({"stopMusic", {}, 0, false});
    if (impl_->open) Mix_HaltMusic();
}

bool Audio::isMusicPlaying() const {
    return impl_->open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

int Audio::playEffect(std::string_view file, bool loop) {
    auto& d = *impl_;
    const int id = d.nextId++;
    record({"effect", std::string(file), id, loop});
    if (!d.open) {
        FileUtils::instance().find(file, "sound");
        return id;
    }
    d.channels.play(id, d.sounds.effect(file), loop);
    return id;
}

void Audio::stopEffect(int id) {
    record({"stopEffect", {}, id, false});
    impl_->channels.stop(id);
}

void Audio::stopAllEffects() {
    record({"stopAllEffects", {}, 0, false});
    impl_->channels.stopAll();
}

bool Audio::isEffectPlaying(int id) const {
    return impl_->channels.playing(id);
}

void Audio::preloadEffect(std::string_view file) {
    record({"preload", std::string(file), 0, false});
    if (impl_->open) {
        impl_->sounds.effect(file);
    } else {
        FileUtils::instance().find(file, "sound");
    }
}

void Audio::preloadMusic(std::string_view file) {
    record({"preload", std::string(file), 0, false});
    if (impl_->open) {
        impl_->sounds.music(file);
    } else {
        FileUtils::instance().find(file, "sound");
    }
}

}  // namespace eng
