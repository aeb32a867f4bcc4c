#include "render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"

namespace eng {
namespace {

std::string utf8(const std::filesystem::path& path) {
    auto s = path.u8string();
    return {s.begin(), s.end()};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reportProblem(ProblemKind::MissingFile, "picture file not found: " + utf8(path));
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decodePng(bytes.data(), bytes.size(), utf8(path));
}

std::optional<Image> Image::loadAsset(std::string_view name) {
    // An empty name would find the asset root itself.
    auto path = name.empty() ? std::filesystem::path() : FileUtils::instance().fullPathFor(name);
    if (path.empty()) {
        reportProblem(ProblemKind::MissingFile, "picture not found: " + std::string(name));
        return std::nullopt;
    }
    // Read through the asset root, which may be an archive (a missing or broken file is reported there).
    auto bytes = FileUtils::instance().readPath(path);
    if (!bytes) return std::nullopt;
    return decodePng(bytes->data(), bytes->size(), utf8(path));
}

std::optional<Image> Image::decodePng(const void* bytes, size_t size, const std::string& nameForErrors) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SurfacePtr loaded{rw ? IMG_Load_RW(rw, 1) : nullptr};
    if (!loaded) {
        reportProblem(ProblemKind::BrokenFile,
                      "not a readable picture: " + nameForErrors + " (" + SDL_GetError() + ")");
        return std::nullopt;
    }
    // Whatever the file holds (palette, grey, RGB), callers see 4 bytes a pixel in r, g, b, a order.
    SurfacePtr rgba{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    if (!rgba) {
        reportProblem(ProblemKind::BrokenFile,
                      "cannot convert picture: " + nameForErrors + " (" + SDL_GetError() + ")");
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                    row);
    return image;
}

bool Image::savePng(const std::filesystem::path& path) const {
    if (empty()) {
        reportProblem(ProblemKind::Other, "cannot save an empty picture to " + utf8(path));
        return false;
    }
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_,
                                                          height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32)};
    if (!surface || IMG_SavePNG(surface.get(), utf8(path).c_str()) != 0) {
        reportProblem(ProblemKind::Other, "cannot write picture " + utf8(path) + " (" + SDL_GetError() + ")");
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
