#include "audio/SoundDecoder.h"

#include <algorithm>
#include <cmath>

namespace eng {

PcmSound resampled(const FileSound& sound, int rate) {
    if (sound.rate == rate) return sound.pcm;
    const auto& in = sound.pcm;
    const size_t channels = static_cast<size_t>(in.channels), frames = in.frames();
    PcmSound out;
    out.channels = in.channels;
    if (frames == 0) return out;
    const double step = static_cast<double>(sound.rate) / rate;
    const auto outFrames = static_cast<size_t>(std::ceil(static_cast<double>(frames) / step));
    out.samples.resize(outFrames * channels);
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        const size_t i = static_cast<size_t>(at), next = std::min(i + 1, frames - 1);
        const double part = at - static_cast<double>(i);
        for (size_t c = 0; c < channels; ++c) {
            const double a = in.samples[i * channels + c], b = in.samples[next * channels + c];
            out.samples[f * channels + c] = static_cast<float>(a + (b - a) * part);
        }
    }
    return out;
}

DecodedSound decodeSound(std::string_view bytes) {
    const bool wav = bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
    DecodedFile file = wav ? decodeWav(bytes) : decodeMp3(bytes);
    if (auto* why = std::get_if<std::string>(&file)) return std::move(*why);
    return resampled(std::get<FileSound>(file), kMixRate);
}

}  // namespace eng
