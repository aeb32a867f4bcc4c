// Textures by file name, loaded once through the search paths; the key is the name exactly as
// asked. A scene switch purges the textures that nothing but the cache still holds (the cache
// registers that purge with the director when it is first used).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "render/Texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();

    // Null, with one report naming the file, when it is missing or not a picture.
    TexturePtr get(std::string_view fileName);
    // Puts a texture made from `image` under `key`, replacing any earlier one.
    TexturePtr add(const std::string& key, const Image& image);
    bool contains(std::string_view key) const;
    void purgeUnused();
    void clear();
    size_t size() const { return textures_.size(); }

private:
    TextureCache();
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace eng
