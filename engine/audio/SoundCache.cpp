#include "audio/SoundCache.h"

#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {
namespace {

// Looks a name up once: the cache entry (possibly empty) is created on the first request. The
// file is read through the asset root (which may be an archive) and decoded from memory.
template <typename Map, typename Load>
auto* cached(Map& map, std::string_view name, Load load) {
    auto it = map.find(name);
    if (it == map.end()) {
        typename Map::mapped_type entry;
        auto& files = FileUtils::instance();
        auto path = files.find(name, "sound");
        if (auto bytes = path.empty() ? std::nullopt : files.readPath(path)) {
            entry.bytes = std::make_unique<std::string>(std::move(*bytes));
            SDL_RWops* rw = SDL_RWFromConstMem(entry.bytes->data(), static_cast<int>(entry.bytes->size()));
            entry.sound.reset(rw ? load(rw) : nullptr);
            if (!entry.sound) {
                reportProblem(ProblemKind::BrokenFile,
                              "sound \"" + path.string() + "\" cannot be decoded: " + Mix_GetError());
            }
        }
        it = map.emplace(std::string(name), std::move(entry)).first;
    }
    return it->second.sound.get();
}

}  // namespace

Mix_Chunk* SoundCache::effect(std::string_view name) {
    return cached(effects_, name, [](SDL_RWops* rw) { return Mix_LoadWAV_RW(rw, 1); });
}

Mix_Music* SoundCache::music(std::string_view name) {
    // Music plays from its bytes as it goes, so the entry keeps them as long as the stream.
    return cached(music_, name, [](SDL_RWops* rw) { return Mix_LoadMUS_RW(rw, 1); });
}

void SoundCache::clear() {
    effects_.clear();
    music_.clear();
}

}  // namespace eng
