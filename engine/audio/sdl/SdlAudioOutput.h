// The desktop's output: an SDL audio device whose callback takes the mix, 1024 frames at a
// time (SDL converts to whatever the device itself wants). Built into the desktop runner and
// the tests only; with SDL's dummy driver it consumes sound at a real device's pace.
#pragma once

#include <SDL.h>

#include "audio/AudioOutput.h"

namespace eng {

class SdlAudioOutput : public AudioOutput {
public:
    ~SdlAudioOutput() override;
    bool start(Mixer& mixer, std::string& why) override;
    void stop() override;
    void setPaused(bool paused) override;

private:
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);
    Mixer* mixer_ = nullptr;
    SDL_AudioDeviceID device_ = 0;
    bool paused_ = false;
};

}  // namespace eng
