#include "render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <png.h>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "render/PictureIndex.h"

namespace eng {
namespace {

std::string utf8(const std::filesystem::path& path) {
    auto s = path.u8string();
    return {s.begin(), s.end()};
}

// No picture of the game comes near these (nor Image::kMaxFileBytes); a file claiming more is
// broken or hostile, and is refused before its pixels are allocated or its bytes read.
constexpr png_uint_32 kMaxPictureSide = 8192;
constexpr size_t kMaxPicturePixels = size_t{4096} * 4096;

// Frees what libpng holds for a read, whether it finished or failed half-way.
struct PngReadGuard {
    png_image& image;
    ~PngReadGuard() { png_image_free(&image); }
};

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

std::optional<Image> Image::loadPng(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        reportProblem(ProblemKind::BrokenFile, "a folder, not a picture: " + utf8(path));
        return std::nullopt;
    }
    auto read = FileUtils::readBytesUpTo(path, kMaxFileBytes);
    if (read.tooLarge) {
        reportProblem(
            ProblemKind::BrokenFile,
            "picture file larger than " + std::to_string(kMaxFileBytes >> 20) + " MB: " + utf8(path));
        return std::nullopt;
    }
    if (!read.bytes) {
        reportProblem(ProblemKind::MissingFile, "picture file not found or unreadable: " + utf8(path));
        return std::nullopt;
    }
    return decodePng(read.bytes->data(), read.bytes->size(), utf8(path));
}

std::optional<Image> Image::loadAssetAsStored(std::string_view name) {
    // An empty name would find the asset root itself.
    auto path = name.empty() ? std::filesystem::path() : FileUtils::instance().fullPathFor(name);
    if (path.empty()) {
        reportProblem(ProblemKind::MissingFile, "picture not found: " + std::string(name));
        return std::nullopt;
    }
    // Read through the asset root, which may be an archive (a missing or broken file is reported there).
    auto bytes = FileUtils::instance().readPath(path, kMaxFileBytes);
    if (!bytes) return std::nullopt;
    return decodePng(bytes->data(), bytes->size(), utf8(path));
}

std::optional<Image> Image::loadAsset(std::string_view name) {
    auto stored = loadAssetAsStored(name);
    const PictureIndex::Frame* frame = stored ? PictureIndex::instance().frame(name) : nullptr;
    if (!frame || !frame->holds(stored->width(), stored->height())) return stored;
    // Put back the margins the pack cut away, at the density the picture is stored at.
    const auto side = [&](float points) { return static_cast<int>(std::lround(points * frame->density)); };
    Image whole(side(frame->content.width), side(frame->content.height));
    const int left = side(frame->at.x), top = side(frame->at.y);
    const int columns = std::min(stored->width(), whole.width() - left);
    for (int y = 0; y < stored->height() && top + y < whole.height() && columns > 0; ++y)
        std::memcpy(whole.data() + (static_cast<size_t>(top + y) * whole.width() + left) * 4,
                    stored->data() + static_cast<size_t>(y) * stored->width() * 4,
                    static_cast<size_t>(columns) * 4);
    return whole;
}

std::optional<Image> Image::decodePng(const void* bytes, size_t size, const std::string& nameForErrors) {
    // PNG only, whatever else the image library could read: libpng's reader from memory fails on
    // data that ends early, and keeps its warnings to itself instead of writing them out.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngReadGuard guard{image};
    auto fail = [&](const std::string& why) -> std::optional<Image> {
        reportProblem(ProblemKind::BrokenFile,
                      "not a readable PNG picture: " + nameForErrors + " (" + why + ")");
        return std::nullopt;
    };
    if (!png_image_begin_read_from_memory(&image, bytes, size)) return fail(image.message);
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide ||
        size_t{image.width} * image.height > kMaxPicturePixels)
        return fail("claims " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                    " pixels, more than a picture of the game may have");
    // Whatever the file holds (palette, grey, RGB, 16 bits), callers see 4 bytes a pixel in
    // r, g, b, a order.
    image.format = PNG_FORMAT_RGBA;
    Image decoded(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr)) return fail(image.message);
    return decoded;
}

bool Image::savePng(const std::filesystem::path& path) const {
    std::string why;
    if (writePng(path, why)) return true;
    reportProblem(ProblemKind::Other, why);
    return false;
}

bool Image::writePng(const std::filesystem::path& path, std::string& why) const {
    if (empty()) {
        why = "cannot save an empty picture to " + utf8(path);
        return false;
    }
    // libpng's writer removes a file it could not finish, so no half-written picture is left.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, utf8(path).c_str(), 0, pixels_.data(), 0, nullptr)) {
        why = "cannot write picture " + utf8(path) + " (" + image.message + ")";
        png_image_free(&image);
        return false;
    }
    return true;
}

Image::AlphaRange Image::alphaRange() const {
    if (empty()) return {};
    AlphaRange range{255, 0};
    for (size_t i = 3; i < pixels_.size(); i += 4) {
        range.lowest = std::min(range.lowest, pixels_[i]);
        range.highest = std::max(range.highest, pixels_[i]);
    }
    return range;
}

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p =
        pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p =
        pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

}  // namespace eng
