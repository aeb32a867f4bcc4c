#include "render/TextureCache.h"

#include "core/Director.h"

namespace eng {

TextureCache& TextureCache::instance() {
    // Never destroyed: sprites released while the process exits still find it.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

TextureCache::TextureCache() {
    Director::instance().addPurgeHandler([] { TextureCache::instance().purgeUnused(); });
}

TexturePtr TextureCache::get(std::string_view fileName) {
    if (auto it = textures_.find(fileName); it != textures_.end()) return it->second;
    // A miss is not remembered: a picture written later (a saved screenshot) must still load.
    auto image = Image::loadAsset(fileName);
    if (!image) return nullptr;
    std::string key(fileName);
    auto texture = Texture::fromImage(std::move(*image), key);
    textures_[key] = texture;
    return texture;
}

TexturePtr TextureCache::add(const std::string& key, const Image& image) {
    auto texture = Texture::fromImage(image, key);
    textures_[key] = texture;
    return texture;
}

bool TextureCache::contains(std::string_view key) const {
    return textures_.find(key) != textures_.end();
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
}

}  // namespace eng
