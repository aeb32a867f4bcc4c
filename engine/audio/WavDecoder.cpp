// WAV files: a RIFF container whose "fmt " chunk describes PCM samples in its "data" chunk.
// Every length in the file is checked against the bytes there are before it is used.
#include <cstdint>
#include <string>

#include "audio/SoundDecoder.h"

namespace eng {
namespace {

uint32_t le(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

struct Format {
    uint32_t tag = 0, channels = 0, rate = 0, bits = 0;
};

}  // namespace

DecodedFile decodeWav(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return std::string("not a WAV file");
    Format format;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const size_t size = le(b, at + 4, 4), body = at + 8;
        if (size > b.size() - body)
            return "the WAV chunk \"" + std::string(id) + "\" runs past the end of the file";
        if (id == "fmt ") {
            if (size < 16) return std::string("the WAV format chunk is too short");
            format = {le(b, body, 2), le(b, body + 2, 2), le(b, body + 4, 4), le(b, body + 14, 2)};
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::string("the WAV data comes before its format");
            if (format.tag != 1 || (format.bits != 8 && format.bits != 16))
                return "WAV samples of format " + std::to_string(format.tag) + ", " +
                       std::to_string(format.bits) + " bits, are not read (8- or 16-bit PCM are)";
            if (format.channels != 1 && format.channels != 2)
                return "WAV files of " + std::to_string(format.channels) +
                       " channels are not read (1 or 2 are)";
            if (format.rate < 1000 || format.rate > 384000)
                return "the WAV rate " + std::to_string(format.rate) + " Hz is out of range";
            FileSound sound;
            sound.rate = static_cast<int>(format.rate);
            sound.pcm.channels = static_cast<int>(format.channels);
            const size_t width = format.bits / 8, count = size / width / format.channels * format.channels;
            sound.pcm.samples.reserve(count);
            for (size_t i = 0; i < count; ++i) {
                const size_t p = body + i * width;
                // 8-bit WAV samples are unsigned around 128; 16-bit ones signed.
                const int value =
                    width == 1 ? (static_cast<uint8_t>(b[p]) - 128) * 256 : static_cast<int16_t>(le(b, p, 2));
                sound.pcm.samples.push_back(static_cast<float>(value) / 32768.0f);
            }
            return sound;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::string(haveFormat ? "the WAV file has no data" : "the WAV file has no format chunk");
}

}  // namespace eng
