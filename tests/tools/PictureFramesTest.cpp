// Large pictures are stored without their transparent margins and dense pictures at their
// density, each with a frame in the index; read back by the engine they have the size they
// were drawn with, and as images the very pixels they were drawn with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ToolTestSupport.h"
#include "pack/Pack.h"
#include "paint/Canvas.h"
#include "render/Image.h"
#include "render/TextureCache.h"

namespace {

using assetgen::Canvas;
using assetgen::Pack;

// A canvas with a filled rectangle (none when w is 0).
Canvas withBox(int width, int height, int x, int y, int w, int h) {
    Canvas c(width, height);
    // An alpha of 0.8 is stored as 204, so the colours are premultiplied by something other than 0
    // or 1 and the round trip really tests that conversion.
    cairo_set_source_rgba(c.cr(), 0.2, 0.6, 0.9, 0.8);
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_fill(c.cr());
    return c;
}

// Straight-alpha pixels of a canvas as the engine's images hold them.
eng::Color4B canvasPixel(const Canvas& c, int x, int y) {
    // Cairo may hold back drawing, so the surface must be flushed before its memory is read
    // directly.
    cairo_surface_flush(c.surface());
    // The stride is the row length in bytes and may include padding, so the row is found by bytes
    // and only then read as 32-bit pixels.
    const auto* row = cairo_image_surface_get_data(c.surface()) +
                      static_cast<size_t>(y) * cairo_image_surface_get_stride(c.surface());
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    const int a = p >> 24;
    // Undoes the premultiplied alpha with rounding: at alpha 204 a stored 184 becomes (184 * 255 +
    // 102) / 204 = 230. A fully transparent pixel gives 0 and avoids dividing by zero.
    auto straight = [a](uint32_t v) { return static_cast<uint8_t>(a ? (v * 255 + a / 2) / a : 0); };
    return {straight((p >> 16) & 255), straight((p >> 8) & 255), straight(p & 255), static_cast<uint8_t>(a)};
}

TEST(PictureFrames, LargePicturesAreStoredTrimmedAndReadBackWhole) {
    struct Case {
        const char* name;
        Canvas canvas;
        double density;
        int storedWidth, storedHeight;  // 0: stored as drawn, no frame
        const char* frame;              // the index entry, as JSON
    };
    Case cases[] = {
        {"scene/big.png", withBox(300, 200, 100, 50, 50, 40), 1, 52, 42,
         R"({"at":[99.0,49.0],"size":[300.0,200.0]})"},
        {"scene/edge.png", withBox(300, 200, 0, 0, 60, 200), 1, 61, 200,
         R"({"at":[0.0,0.0],"size":[300.0,200.0]})"},
        {"scene/blank.png", withBox(300, 200, 0, 0, 0, 0), 1, 1, 1,
         R"({"at":[0.0,0.0],"size":[300.0,200.0]})"},
        {"scene/thin.png", withBox(300, 200, 5, 5, 290, 190), 1, 0, 0, nullptr},
        {"scene/small.png", withBox(120, 120, 50, 50, 10, 10), 1, 0, 0, nullptr},
        {"particle/big.png", withBox(300, 200, 100, 50, 50, 40), 1, 0, 0, nullptr},
        {"atlas/scene-0.png", withBox(300, 200, 40, 0, 200, 200), 1, 0, 0, nullptr},
        {"common/dense.png", withBox(40, 60, 0, 0, 40, 60), 2, 40, 60,
         R"({"at":[0.0,0.0],"density":2.0,"size":[20.0,30.0]})"},
    };
    TempFolder dir;
    {
        Pack pack(dir.path(), nullptr);
        for (const Case& c : cases) pack.addPicture(c.name, c.canvas, c.density);
        pack.finish();
    }
    const auto index =
        nlohmann::json::parse(tooltest::readAll(dir.path() / "atlas/frames.json")).at("frames");
    tooltest::usePack(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stored = eng::Image::loadAssetAsStored(c.name);
        ASSERT_TRUE(stored);
        if (c.frame) {
            EXPECT_EQ(stored->width(), c.storedWidth);
            EXPECT_EQ(stored->height(), c.storedHeight);
            EXPECT_EQ(index.at(c.name), nlohmann::json::parse(c.frame));
        } else {
            EXPECT_EQ(stored->width(), c.canvas.width());
            EXPECT_FALSE(index.contains(c.name));
        }
        auto texture = eng::TextureCache::instance().get(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(),
                  eng::Size(c.canvas.width() / c.density, c.canvas.height() / c.density));
        auto whole = eng::Image::loadAsset(c.name);
        ASSERT_TRUE(whole);
        ASSERT_EQ(whole->width(), c.canvas.width());
        ASSERT_EQ(whole->height(), c.canvas.height());
        int differing = 0;
        for (int y = 0; y < whole->height(); ++y)
            for (int x = 0; x < whole->width(); ++x) {
                const auto a = whole->pixel(x, y), b = canvasPixel(c.canvas, x, y);
                differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1 ||
                             a.a != b.a;
            }
        EXPECT_EQ(differing, 0);
    }
    EXPECT_EQ(tooltest::problems(), "");
}

TEST(PictureFrames, ADensityNotAboveZeroIsRefused) {
    TempFolder dir;
    Pack pack(dir.path(), nullptr);
    // The drawn size is divided by the density, so zero could give no usable frame.
    EXPECT_THROW(pack.addPicture("a.png", withBox(10, 10, 0, 0, 5, 5), 0), assetgen::PackError);
}

}  // namespace
