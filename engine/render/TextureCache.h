// Textures by file name, loaded once through the search paths; the key is the name exactly as
// asked. A picture file is sized at load and decoded when first drawn (see Texture). A scene
// switch purges what nothing but the cache holds: pictures made in code at once, pictures from
// files only beyond a budget, the least recently asked for first, so that going back and forth
// between scenes does not decode the same files again and again.
//
// Pictures the asset pack put into atlases are regions of their atlas, still found by their own
// names, so that pictures of one scene drawn one after another share a draw call; pictures the
// pack stored trimmed or denser keep their laid-out size (see PictureIndex).
#pragma once

#include <cstddef>
#include <cstdint>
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
    // Short of memory: every picture nothing but the cache holds goes, the budget kept for
    // scene switches too (an atlas whose last region went goes with it).
    void dropUnused();
    void clear();
    size_t size() const { return entries_.size(); }

    // How many bytes of pictures (4 a pixel) nothing uses the purge may keep.
    void setKeepBudget(size_t bytes) { keepBudget_ = bytes; }
    static constexpr size_t kDefaultKeepBudget = 32u << 20;

private:
    struct Entry {
        TexturePtr texture;
        bool fromFile = false;
        uint64_t lastAsked = 0;
    };
    TextureCache() = default;
    static TexturePtr load(const std::string& fileName);
    TexturePtr fromAtlas(const std::string& fileName);

    std::map<std::string, Entry, std::less<>> entries_;
    uint64_t clock_ = 0;
    size_t keepBudget_ = kDefaultKeepBudget;
};

}  // namespace eng
