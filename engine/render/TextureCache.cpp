#include "render/TextureCache.h"

#include <algorithm>
#include <vector>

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
    if (auto size = path.empty() ? std::nullopt : readPngSize(path)) {
        return Texture::fromFile(fileName, size->width, size->height,
                                 [fileName] { return Image::loadAsset(fileName); });
    }
    // Missing, or not a whole PNG: decoding now says what is wrong (or reads what it is).
    auto image = Image::loadAsset(fileName);
    return image ? Texture::fromImage(std::move(*image), fileName) : nullptr;
}

TexturePtr TextureCache::get(std::string_view fileName) {
    if (auto it = entries_.find(fileName); it != entries_.end()) {
        it->second.lastAsked = ++clock_;
        return it->second.texture;
    }
    // A miss is not remembered: a picture written later (a saved screenshot) must still load.
    std::string key(fileName);
    auto texture = load(key);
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
}

}  // namespace eng
