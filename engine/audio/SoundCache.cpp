#include "audio/SoundCache.h"

#include <variant>

#include "audio/SoundDecoder.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {

std::shared_ptr<const PcmSound> SoundCache::get(std::string_view name) {
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return it->second;
    // The file is read through the asset root (which may be an archive) and decoded from memory.
    std::shared_ptr<const PcmSound> sound;
    auto& files = FileUtils::instance();
    auto path = files.find(name, "sound");
    if (auto bytes = path.empty() ? std::nullopt : files.readPath(path)) {
        auto decoded = decodeSound(*bytes);
        if (auto* pcm = std::get_if<PcmSound>(&decoded)) {
            sound = std::make_shared<const PcmSound>(std::move(*pcm));
        } else {
            reportProblem(ProblemKind::BrokenFile, "sound \"" + path.string() + "\" cannot be decoded: " +
                                                       std::get<std::string>(decoded));
        }
    }
    sounds_.emplace(std::string(name), sound);
    return sound;
}

}  // namespace eng
