// A picture being painted: a premultiplied ARGB cairo image surface with its drawing context,
// owned for the canvas's life. Canvas coordinates are cairo's (pixels, y down, origin top
// left). png() encodes it with cairo's own writer, which stores no time or text chunks, so the
// same drawing always gives the same bytes.
#pragma once

#include <string>

#include <cairo.h>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    // Adopts a surface (an image surface made elsewhere, such as a decoded PNG).
    explicit Canvas(cairo_surface_t* surface);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    std::string png() const;
    // Straight (not premultiplied) alpha of one pixel, 0..255; for checks and tests.
    int alphaAt(int x, int y) const;

private:
    void release();
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace assetgen
