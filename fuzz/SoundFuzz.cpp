// Sound file bytes from the fuzzer through the decoders (WAV here, MP3 through libmpg123): a
// sound of whole frames, mono or stereo, or a reason it is not one.
#include <cstdlib>
#include <string_view>
#include <variant>

#include "audio/SoundDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto decoded = eng::decodeSound(std::string_view(reinterpret_cast<const char*>(data), size));
    if (auto* sound = std::get_if<eng::PcmSound>(&decoded)) {
        if (sound->channels != 1 && sound->channels != 2) std::abort();
        if (sound->samples.size() % static_cast<size_t>(sound->channels) != 0) std::abort();
    } else if (std::get<std::string>(decoded).empty()) {
        std::abort();
    }
    return 0;
}
