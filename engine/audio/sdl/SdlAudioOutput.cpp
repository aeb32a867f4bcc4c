#include "audio/sdl/SdlAudioOutput.h"

#include <cstdint>

#include "audio/Mixer.h"
#include "audio/sdl/QuietAlsa.h"

namespace eng {

SdlAudioOutput::~SdlAudioOutput() {
    stop();
}

bool SdlAudioOutput::start(Mixer& mixer, std::string& why) {
    stop();
    // Without a sound card the audio libraries would fill standard error; `why` says it in one line.
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::fill;
    wanted.userdata = this;
    mixer_ = &mixer;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        why = SDL_GetError();
        mixer_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
    return true;
}

void SdlAudioOutput::stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a callback under way
    device_ = 0;
    mixer_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::setPaused(bool paused) {
    paused_ = paused;
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SDLCALL SdlAudioOutput::fill(void* self, Uint8* stream, int bytes) {
    auto* me = static_cast<SdlAudioOutput*>(self);
    me->mixer_->render(reinterpret_cast<int16_t*>(stream),
                       static_cast<size_t>(bytes) / (sizeof(int16_t) * Mixer::kChannels));
}

}  // namespace eng
