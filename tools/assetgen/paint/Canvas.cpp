/*
 * Creates or adopts a cairo surface, pairs it with a context whose lines have round joins and
 * caps, and gives the result out as PNG bytes or single alpha values. release() is the one place
 * that frees the pair, for the destructor, move assignment and a failed construction alike.
 */
#include "paint/Canvas.h"

#include <cstdint>
#include <utility>

#include "pack/PackError.h"

namespace assetgen {

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::Canvas(cairo_surface_t* surface) : surface_(surface) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        std::string reason = cairo_status_to_string(cairo_surface_status(surface_));
        // A constructor that throws gets no destructor call, so the surface, an adopted one
        // included, is freed here. The status text is taken first, while surface_ is still set.
        release();
        throw PackError("cannot make a picture: " + reason);
    }
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    cr_ = cairo_create(surface_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    release();
}

Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)),
      width_(other.width_),
      height_(other.height_) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        // The old pair must go before the pointers are overwritten, and the self-assignment check
        // keeps release() from freeing what is about to be taken.
        release();
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

void Canvas::release() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

std::string Canvas::png() const {
    cairo_surface_flush(surface_);
    std::string bytes;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_status_t status = cairo_surface_write_to_png_stream(surface_, append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        throw PackError(std::string("cannot encode a picture: ") + cairo_status_to_string(status));
    return bytes;
}

int Canvas::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    // ARGB32 pixels are whole 32-bit words with alpha in the top byte, so the shift works on
    // either byte order: 0x80402010 gives 128.
    uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return static_cast<int>(pixel >> 24);
}

}  // namespace assetgen
