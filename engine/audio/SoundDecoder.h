// Turns a sound file's bytes into samples the mixer plays: WAV (8- or 16-bit PCM) read here,
// MP3 through libmpg123, told apart by their contents rather than their names. Whatever the
// file's rate, the result is at the mixer's rate (linear interpolation), mono or stereo as the
// file is.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "audio/PcmSound.h"

namespace eng {

// The sound, or a reason it cannot be decoded (for a report naming the file).
using DecodedSound = std::variant<PcmSound, std::string>;

DecodedSound decodeSound(std::string_view bytes);

// A sound as a file holds it, before it is brought to the mixer's rate.
struct FileSound {
    int rate = 0;
    PcmSound pcm;
};
using DecodedFile = std::variant<FileSound, std::string>;

DecodedFile decodeWav(std::string_view bytes);
DecodedFile decodeMp3(std::string_view bytes);

// `sound` at `rate` frames a second (linear interpolation; the same sound when rates agree).
PcmSound resampled(const FileSound& sound, int rate);

}  // namespace eng
