// Sound: one background music track (looping, pause, resume, stop) and short effects, one-shot
// or looping, each play answering an id that stops it. Names are found through the search
// paths. Every request is also written to a log that tests read, so behaviour can be checked on
// SDL's dummy audio driver, or with no audio device at all (then nothing is heard, the log still
// fills and ids are still handed out).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Audio {
public:
    static Audio& instance();

    struct LogEntry {
        std::string action;  // "music", "pauseMusic", "resumeMusic", "stopMusic", "effect", "stopEffect",
                             // "stopAllEffects", "preload"
        std::string name;    // file name as requested, where there is one
        int id = 0;          // effect id, where there is one (stopEffect names only the id)
        bool loop = false;
    };

    // Opens the audio device (SDL_mixer); false, with a logged reason, when none can be opened.
    bool open();
    void close();

    // Silences the platform's output while the app is in the background: it stops consuming
    // sound, so music resumes where it was. The game's own state (music paused or playing,
    // effects and their ids) is left as it is; the pause outlasts a close and reopen.
    void setOutputPaused(bool paused);
    bool isOutputPaused() const { return outputPaused_; }

    void playMusic(std::string_view file, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    // True while music sounds: started, neither paused nor stopped, and not played out.
    bool isMusicPlaying() const;

    // Returns a new effect id (> 0), also when the file is missing (then nothing sounds, one report).
    int playEffect(std::string_view file, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    // Effects with this id still sounding (a looping one until stopped).
    bool isEffectPlaying(int id) const;
    void preloadEffect(std::string_view file);
    void preloadMusic(std::string_view file);

    // The latest requests, oldest first (a few thousand are kept, so a long run stays small).
    const std::vector<LogEntry>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    Audio() = default;
    void record(LogEntry entry);
    struct Impl;
    Impl* impl_ = nullptr;
    bool outputPaused_ = false;
    std::vector<LogEntry> log_;
};

}  // namespace eng
