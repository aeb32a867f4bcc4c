#include "render/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "render/Image.h"
#include "render/PictureIndex.h"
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
        if (!size) {
            auto bytes = FileUtils::instance().readPath(path, Image::kMaxFileBytes);
            if (!bytes) return nullptr;  // reported there
            size = pngSizeOf(*bytes);
        }
    }
    if (!size) {
        // Missing, or not a whole PNG: decoding now says what is wrong (or reads what it is).
        auto image = Image::loadAsset(fileName);
        return image ? Texture::fromImage(std::move(*image), fileName) : nullptr;
    }
    auto decode = [fileName] { return Image::loadAssetAsStored(fileName); };
    if (const PictureIndex::Frame* frame = PictureIndex::instance().frame(fileName)) {
        if (frame->holds(size->width, size->height))
            return Texture::fromFile(fileName, size->width, size->height, std::move(decode), frame->content,
                                     frame->drawn(size->width, size->height));
        reportProblem(ProblemKind::BrokenFile,
                      "picture " + fileName + " does not fit the frame the pack gives it; shown as stored");
    }
    return Texture::fromFile(fileName, size->width, size->height, std::move(decode));
}

TexturePtr TextureCache::fromAtlas(const std::string& fileName) {
    const PictureIndex::AtlasPlace* place = PictureIndex::instance().atlasPlace(fileName);
    if (!place) return nullptr;
    const PictureIndex::AtlasPlace copy = *place;  // loading the atlas may read the index again
    TexturePtr atlas = get(copy.atlas);
    if (!atlas) return nullptr;
    return Texture::region(atlas, copy.x, copy.y, copy.width, copy.height, fileName);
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

void TextureCache::dropUnused() {
    const size_t budget = keepBudget_;
    keepBudget_ = 0;
    for (size_t before = entries_.size() + 1; entries_.size() < before;) {
        before = entries_.size();
        purgeUnused();
    }
    keepBudget_ = budget;
}

void TextureCache::clear() {
    entries_.clear();
    PictureIndex::instance().forget();
}

}  // namespace eng
