// Where the mix goes: one interface, with a backend per platform side by side. The desktop's is
// the SDL audio device (audio/sdl); a phone's is pulled by the host's audio thread
// (PullAudioOutput). With no output at all the engine runs silent: requests are still logged
// and ids still handed out, but nothing is decoded or mixed (headless runs).
#pragma once

#include <string>

namespace eng {

class Mixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts taking frames from `mixer`; false, with the reason in `why`, when it cannot.
    virtual bool start(Mixer& mixer, std::string& why) = 0;
    // After this returns the mixer is asked for nothing more.
    virtual void stop() = 0;
    // A paused output falls silent and takes no frames, so the mix waits where it is.
    virtual void setPaused(bool paused) = 0;
};

}  // namespace eng
