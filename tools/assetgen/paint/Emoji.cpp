/*
 * Turns a code point into a picture: the glyph is loaded through the shared emoji face, the box of
 * its visible pixels is found, and that box is copied into a canvas of its own. The copy matters
 * because the loaded bitmap belongs to the face's glyph slot, which the next load overwrites.
 * Drawing repeats this work on each call, then scales and turns the result.
 */
#include "paint/Emoji.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "pack/PackError.h"
#include "paint/Fonts.h"

namespace assetgen::emoji {

namespace {
std::string codeName(char32_t codepoint) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codepoint));
    return buffer;
}
}  // namespace

Canvas glyph(char32_t codepoint) {
    FT_Face face = Fonts::instance().emoji();
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (index == 0) throw PackError("the emoji font has no glyph for " + codeName(codepoint));
    if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        throw PackError("the emoji font has no colour bitmap for " + codeName(codepoint));
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);

    // The box starts inside out, so the first visible pixel sets all four edges, and right stays
    // -1 if there is none.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) throw PackError("the emoji glyph for " + codeName(codepoint) + " is empty");

    Canvas canvas(right - left + 1, bottom - top + 1);
    // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards.
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // Rows go one at a time, as pitch and stride may differ.
    for (int y = top; y <= bottom; ++y)
        std::memcpy(data + (y - top) * stride, bitmap.buffer + y * bitmap.pitch + left * 4,
                    static_cast<size_t>(canvas.width()) * 4);
    cairo_surface_mark_dirty(canvas.surface());
    return canvas;
}

void draw(cairo_t* cr, char32_t codepoint, double cx, double cy, double size, double rotationDeg) {
    Canvas source = glyph(codepoint);
    // A 100 x 50 crop at size 50 gets scale 0.5 and comes out 50 x 25.
    const double scale = size / std::max(source.width(), source.height());
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotationDeg * M_PI / 180);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source.surface(), -source.width() / 2.0, -source.height() / 2.0);
    // The filter belongs to the source pattern, so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::emoji
