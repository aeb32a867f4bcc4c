// RGBA images in memory: 4 bytes a pixel (r, g, b, a, not premultiplied), rows top first. They
// load from and save to PNG, and are what textures are made from and read back into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace eng {

class Image {
public:
    Image() = default;
    // Fully transparent.
    Image(int width, int height);

    // Picture files larger than this are not read, on disk or in an archive.
    static constexpr size_t kMaxFileBytes = 64u << 20;

    // A PNG file on disk; nullopt (and a report naming the file) when it is missing or broken.
    // Files over kMaxFileBytes are not read.
    static std::optional<Image> loadPng(const std::filesystem::path& path);
    // A picture found by asset name through the search paths, whole as it is laid out (margins
    // the asset pack trimmed away put back, transparent).
    static std::optional<Image> loadAsset(std::string_view name);
    // The picture's file as the pack stored it (see PictureIndex).
    static std::optional<Image> loadAssetAsStored(std::string_view name);
    // PNG bytes only, whatever their name says. A picture claiming more than 8192 pixels a side
    // or 4096 x 4096 pixels in all is refused before anything is allocated for it; any failure
    // is one report naming `nameForErrors`.
    static std::optional<Image> decodePng(const void* bytes, size_t size, const std::string& nameForErrors);
    // Writes a PNG with alpha; false (and a report) when the file cannot be written.
    bool savePng(const std::filesystem::path& path) const;
    // The same without the report, `why` saying what failed: for a thread other than the frames'.
    bool writePng(const std::filesystem::path& path, std::string& why) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // The lowest and highest alpha of any pixel ({0, 0} for an empty image).
    struct AlphaRange {
        uint8_t lowest = 0, highest = 0;
    };
    AlphaRange alphaRange() const;
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    size_t byteSize() const { return pixels_.size(); }
    // (x, y) with y counted from the top row. Outside the image: transparent, writes ignored.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B c);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace eng
