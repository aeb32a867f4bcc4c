#include "render/TextureCache.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "render/PngSize.h"

namespace eng {

TextureCache& TextureCache::instance() {
    // Never destroyed: sprites released while the process exits still find it.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

TexturePtr TextureCache::load(const std::string& fileName) {
    // An empty name would find the asset root itself.
    const auto path =
        fileName.empty() ? std::filesystem::path() : FileUtils::instance().fullPathFor(fileName);
    std::optional<PngSize> size;
    if (!path.empty()) {
        // On disk only the header and the end are read; inside an archive the whole file is.
        size = readPngSize(path);
        if (!size)
            if (auto bytes = FileUtils::instance().readPath(path)) size = pngSizeOf(*bytes);
    }
    if (size) {
        return Texture::fromFile(fileName, size->width, size->height,
                                 [fileName] { return Image::loadAsset(fileName); });
    }
    // Missing, or not a whole PNG: decoding now says what is wrong (or reads what it is).
    auto image = Image::loadAsset(fileName);
    return image ? Texture::fromImage(std::move(*image), fileName) : nullptr;
}

const std::map<std::string, TextureCache::AtlasPlace, std::less<>>& TextureCache::atlasIndex() {
    const auto file = FileUtils::instance().fullPathFor(kAtlasIndex);
    if (file == atlasIndexFile_) return atlasIndex_;
    atlasIndexFile_ = file;
    atlasIndex_.clear();
    if (file.empty()) return atlasIndex_;
    try {
        const auto bytes = FileUtils::instance().readPath(file);
        if (!bytes) return atlasIndex_;
        const auto index = nlohmann::json::parse(*bytes);
        for (const auto& [name, place] : index.at("pictures").items())
            atlasIndex_[name] = {place.at(0).get<std::string>(), place.at(1).get<int>(),
                                 place.at(2).get<int>(), place.at(3).get<int>(), place.at(4).get<int>()};
    } catch (const std::exception& e) {
        // Without the index every picture still loads from its own file.
        atlasIndex_.clear();
        reportProblem(ProblemKind::BrokenFile, "atlas index " + file.string() + " is broken (" + e.what() +
                                                   "); pictures are loaded one by one");
    }
    return atlasIndex_;
}

TexturePtr TextureCache::fromAtlas(const std::string& fileName) {
    const auto& index = atlasIndex();
    if (index.empty()) return nullptr;
    // The index names pictures as the pack holds them; a name may have been found through a search path.
    const auto path = FileUtils::instance().fullPathFor(fileName);
    const auto root = FileUtils::instance().getAssetRoot();
    if (path.empty() || root.empty()) return nullptr;
    auto it = index.find(path.lexically_relative(root).generic_string());
    if (it == index.end()) return nullptr;
    const AtlasPlace place = it->second;
    TexturePtr atlas = get(place.atlas);
    if (!atlas) return nullptr;
    return Texture::region(atlas, place.x, place.y, place.width, place.height, fileName);
}

TexturePtr TextureCache::get(std::string_view fileName) {
    if (auto it = entries_.find(fileName); it != entries_.end()) {
        it->second.lastAsked = ++clock_;
        return it->second.texture;
    }
    // A miss is not remembered: a picture written later (a saved screenshot) must still load.
    std::string key(fileName);
    auto texture = fromAtlas(key);
    if (!texture) texture = load(key);
    if (texture) entries_[key] = {texture, true, ++clock_};
    return texture;
}

TexturePtr TextureCache::add(const std::string& key, const Image& image) {
    auto texture = Texture::fromImage(image, key);
    entries_[key] = {texture, false, ++clock_};
    return texture;
}

bool TextureCache::contains(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void TextureCache::purgeUnused() {
    std::vector<std::map<std::string, Entry>::iterator> unused;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.texture.use_count() == 1) unused.push_back(it);
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastAsked > b->second.lastAsked; });
    size_t kept = 0;
    for (auto it : unused) {
        const Texture& t = *it->second.texture;
        const size_t bytes = static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4;
        if (it->second.fromFile && kept + bytes <= keepBudget_) {
            kept += bytes;
            continue;
        }
        entries_.erase(it);
    }
}

void TextureCache::clear() {
    entries_.clear();
    atlasIndexFile_.clear();
    atlasIndex_.clear();
}

}  // namespace eng
