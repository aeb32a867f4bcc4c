#include "pack/PictureFrames.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "pack/PackError.h"

namespace assetgen {
namespace {

// Thinner margins than this share of the picture's area are not worth a frame.
constexpr double kLeastSaving = 0.1;

struct Box {
    int x0, y0, x1, y1;  // x1, y1 past the last column and row
};

// The smallest box holding every pixel that is not fully transparent (empty: x1 <= x0).
Box visibleBox(const Canvas& canvas) {
    // Cairo needs a flush before the pixels are read directly, or pending drawing could be missed.
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // The box starts inside out, so the first visible pixel sets all four sides, and with none x1
    // stays 0.
    Box box{canvas.width(), canvas.height(), 0, 0};
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            // The top byte of a 32-bit ARGB pixel is its alpha.
            if ((row[x] >> 24) == 0) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                   std::max(box.y1, y + 1)};
        }
    }
    return box;
}

// Particles stretch the whole stored picture over each quad; an atlas index places pictures by
// their pixels in the page as drawn. Either must be stored with every pixel it was drawn with.
bool keepsItsMargins(const std::string& name) {
    return name.rfind("particle/", 0) == 0 || name.rfind("atlas/", 0) == 0;
}

}  // namespace

std::optional<Canvas> PictureFrames::store(const std::string& name, const Canvas& canvas, double density) {
    if (!(density > 0)) throw PackError("picture \"" + name + "\" has a density that is not above 0");
    const bool large = canvas.width() > kTrimFrom || canvas.height() > kTrimFrom;
    Box keep{0, 0, canvas.width(), canvas.height()};
    if (large && !keepsItsMargins(name)) {
        const Box visible = visibleBox(canvas);
        if (visible.x1 <= visible.x0) {
            keep = {0, 0, 1, 1};  // nothing shows: one transparent pixel stands for it
        } else {
            keep = {std::max(visible.x0 - 1, 0), std::max(visible.y0 - 1, 0),
                    std::min(visible.x1 + 1, canvas.width()), std::min(visible.y1 + 1, canvas.height())};
        }
        const double kept = double(keep.x1 - keep.x0) * (keep.y1 - keep.y0);
        if (kept > (1 - kLeastSaving) * canvas.width() * canvas.height())
            keep = {0, 0, canvas.width(), canvas.height()};
    }
    const bool trimmed =
        keep.x0 != 0 || keep.y0 != 0 || keep.x1 != canvas.width() || keep.y1 != canvas.height();
    if (!trimmed && density == 1) return std::nullopt;

    Canvas part(keep.x1 - keep.x0, keep.y1 - keep.y0);
    cairo_set_operator(part.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(part.cr(), canvas.surface(), -keep.x0, -keep.y0);
    cairo_paint(part.cr());
    frames_[name] = {canvas.width() / density, canvas.height() / density, keep.x0 / density,
                     keep.y0 / density, density};
    return part;
}

std::string PictureFrames::index() const {
    nlohmann::json frames = nlohmann::json::object();
    for (const auto& [name, f] : frames_) {
        nlohmann::json entry = {{"size", {f.width, f.height}}, {"at", {f.x, f.y}}};
        // Density is written only when it is not 1, so a reader must take 1 when it is absent.
        if (f.density != 1) entry["density"] = f.density;
        frames[name] = entry;
    }
    return nlohmann::json{{"frames", frames}}.dump(1) + "\n";
}

}  // namespace assetgen
