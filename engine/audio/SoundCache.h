// Decoded sounds by file: effects as SDL_mixer chunks (decoded whole, so replaying one costs no
// disk access) and music as SDL_mixer music streams over the file's bytes in memory. Names are found through
// FileUtils; a missing or undecodable file is reported once and remembered as absent, so a game that plays it
// on every tap does not search the disk each time. Needs an open mixer.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class SoundCache {
public:
    // The decoded sound, or nullptr when the file is missing or broken (reported).
    Mix_Chunk* effect(std::string_view name);
    Mix_Music* music(std::string_view name);
    // Frees everything; the mixer must not be playing any of it.
    void clear();

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct MusicFree {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    // The file's bytes (kept where the sound reads them as it plays) and the decoded sound;
    // the sound is declared last so that it goes first.
    template <typename Sound, typename Free>
    struct Entry {
        std::unique_ptr<std::string> bytes;
        std::unique_ptr<Sound, Free> sound;
    };
    std::map<std::string, Entry<Mix_Chunk, ChunkFree>, std::less<>> effects_;
    std::map<std::string, Entry<Mix_Music, MusicFree>, std::less<>> music_;
};

}  // namespace eng
