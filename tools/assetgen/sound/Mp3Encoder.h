// MP3 encoding through the `lame` program (Debian package lame): the sound is written as a WAV
// scratch file, the encoder turns it into an MP3 scratch file, which is read back; both are
// removed. The program runs with a fixed argument list and no shell, so no name or path can
// change what it does. Constant bit rate, mono, with the encoder's info tag kept: it records
// the encoder delay and padding that decoders trim, which keeps the looping music gapless.
// Every sound is levelled first (Loudness.h), so the whole pack plays at one loudness.
#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

class Sound;

class Mp3Encoder {
public:
    explicit Mp3Encoder(std::string program = "lame", int kbps = 96);
    // The MP3 file's bytes; `scratch` names the scratch files (".wav" and ".mp3" are added).
    // PackError when the encoder cannot run or fails.
    std::string encode(const Sound& sound, const std::filesystem::path& scratch) const;

private:
    std::string program_;
    int kbps_;
};

}  // namespace assetgen
