// MP3 files through libmpg123, fed the whole file from memory and read out as float samples,
// so a peak the coding pushed past full scale reaches the limiter whole. The decoder is quiet (a broken file
// is one report of ours, not lines on stderr) and gapless, so the encoder's padding is cut and a looping
// sound loops without a gap.
#include <mpg123.h>

#include <memory>
#include <string>

#include "audio/SoundDecoder.h"

namespace eng {
namespace {

struct HandleFree {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

std::string reason(mpg123_handle* h) {
    return std::string("MP3: ") + mpg123_strerror(h);
}

}  // namespace

DecodedFile decodeMp3(std::string_view bytes) {
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleFree> handle(mpg123_new(nullptr, &error));
    if (!handle) return std::string("MP3: ") + mpg123_plain_strerror(error);
    auto* h = handle.get();
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Any rate the stream has, mono or stereo as it is, always float samples.
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open_feed(h) != MPG123_OK ||
        mpg123_feed(h, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != MPG123_OK)
        return reason(h);

    FileSound sound;
    float chunk[4096];
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(h, chunk, sizeof chunk, &done);
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            if (sound.rate != 0 && (rate != sound.rate || channels != sound.pcm.channels))
                return std::string("MP3: the stream changes its rate or channels part way");
            sound.rate = static_cast<int>(rate);
            sound.pcm.channels = channels;
        }
        sound.pcm.samples.insert(sound.pcm.samples.end(), chunk, chunk + done / sizeof(float));
        if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) return reason(h);
    }
    if (sound.rate == 0 || sound.pcm.samples.empty()) return std::string("no MP3 audio in the file");
    // A stereo stream cut mid-frame keeps whole frames only.
    sound.pcm.samples.resize(sound.pcm.frames() * static_cast<size_t>(sound.pcm.channels));
    return sound;
}

}  // namespace eng
