// Decoded sounds by file name, music and effects alike (each decoded whole). Names are found
// through FileUtils in the "sound" search path; a missing or undecodable file is reported once
// and remembered as absent, so a game that plays it on every tap does not search the disk each
// time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "audio/PcmSound.h"

namespace eng {

class SoundCache {
public:
    // The decoded sound, or nullptr when the file is missing or broken (reported).
    std::shared_ptr<const PcmSound> get(std::string_view name);
    void clear() { sounds_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const PcmSound>, std::less<>> sounds_;
};

}  // namespace eng
