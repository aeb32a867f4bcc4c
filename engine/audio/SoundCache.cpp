#include "audio/SoundCache.h"

#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {
namespace {

// Looks a name up once: the cache entry (possibly empty) is created on the first request.
template <typename Map, typename Load>
auto* cached(Map& map, std::string_view name, Load load) {
    auto it = map.find(name);
    if (it == map.end()) {
        typename Map::mapped_type decoded;
        auto path = FileUtils::instance().find(name, "sound");
        if (!path.empty()) {
            decoded.reset(load(path.c_str()));
            if (!decoded) {
                reportProblem(ProblemKind::BrokenFile,
                              "sound \"" + path.string() + "\" cannot be decoded: " + Mix_GetError());
            }
        }
        it = map.emplace(std::string(name), std::move(decoded)).first;
    }
    return it->second.get();
}

}  // namespace

Mix_Chunk* SoundCache::effect(std::string_view name) {
    return cached(effects_, name, [](const char* path) { return Mix_LoadWAV(path); });
}

Mix_Music* SoundCache::music(std::string_view name) {
    return cached(music_, name, [](const char* path) { return Mix_LoadMUS(path); });
}

void SoundCache::clear() {
    effects_.clear();
    music_.clear();
}

}  // namespace eng
