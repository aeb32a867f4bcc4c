// Sound: one background music track (looping, pause, resume, stop) and short effects, one-shot
// or looping, each play answering an id that stops it. Names are found through the search
// paths. The engine mixes them itself (Mixer) and hands the mix to an output the platform gives
// (AudioOutput). Every request is also written to a log that tests read, so behaviour can be
// checked on any output, or with none at all (then nothing is heard, the log still fills and
// ids are still handed out).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioOutput;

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

    // Starts mixing into `output` (closing any output before); false, with a logged reason,
    // when there is none or it cannot start: then the game runs silent.
    bool open(std::shared_ptr<AudioOutput> output);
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

    // Frames the output has taken from the mix so far (0 with no output).
    uint64_t framesMixed() const;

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
