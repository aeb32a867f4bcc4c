// Which effect id sounds on which SDL_mixer channel. SDL_mixer tells of a channel's end from
// its audio thread (Mix_ChannelFinished), so the only state shared with that thread is one
// atomic count of finished plays per channel. Every play on a channel ends exactly once
// (played out, halted, or the mixer closed), in order, so play number n on a channel is still
// sounding exactly while fewer than n plays there have finished: no lock, and no race between
// a very short sound ending and its id being recorded.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <vector>

namespace eng {

class EffectChannels {
public:
    // Starts tracking on a freshly opened mixer / stops before it closes (halting every effect).
    void attach();
    void detach();

    // Plays `chunk` under `id`; false when it could not start (every channel busy).
    bool play(int id, Mix_Chunk* chunk, bool loop);
    bool playing(int id) const;
    void stop(int id);
    void stopAll();

private:
    struct Play {
        int channel;
        uint32_t number;
    };
    int startOn(Mix_Chunk* chunk, bool loop);
    std::map<int, Play> plays_;
    std::vector<uint32_t> started_;
    bool attached_ = false;
};

}  // namespace eng
