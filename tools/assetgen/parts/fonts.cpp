// The engine's default label font as a bitmap font: the lettering font's printable ASCII
// characters drawn white (labels tint them) at three pixel sizes, each size one picture
// "fonts/default-<size>.png", and the metrics file "fonts/default.json" saying where each glyph
// lies and how far it moves the pen (the format is the engine's BitmapFont). Three sizes keep
// labels sharp from small phones to large tablets: the engine draws from the size nearest above
// the one shown. Metrics are unhinted, so every size has the same advances, scaled.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <cairo.h>
#include <nlohmann/json.hpp>

#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Canvas.h"
#include "paint/Fonts.h"

namespace assetgen {
namespace {

constexpr int kStrikeSizes[] = {24, 48, 96};
constexpr char kFirst = ' ', kLast = '~';
// Empty pixels around each glyph, so filtering at its border never reaches a neighbour.
constexpr int kGap = 2;

struct Placed {
    std::string text;
    cairo_text_extents_t extents;
    int x = 0, y = 0, width = 0, height = 0;  // the glyph's box in the picture
    int left = 0, top = 0;                    // the box's offset from the pen and the line's top
};

void useFont(cairo_t* cr, int size) {
    cairo_set_font_face(cr, Fonts::instance().lettering());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// One size: its picture in the pack, and its entry of the metrics file.
nlohmann::json strike(Pack& pack, int size) {
    Canvas scratch(1, 1);
    useFont(scratch.cr(), size);
    cairo_font_extents_t font;
    cairo_font_extents(scratch.cr(), &font);

    // Shelves of glyphs left to right, in a picture eight sizes wide.
    const int pictureWidth = size * 8;
    std::vector<Placed> glyphs;
    int x = kGap, y = kGap, shelf = 0;
    for (char c = kFirst; c <= kLast; ++c) {
        Placed g;
        g.text = std::string(1, c);
        cairo_text_extents(scratch.cr(), g.text.c_str(), &g.extents);
        if (g.extents.width > 0 && g.extents.height > 0) {
            // Whole pixels around the ink, one more each side for its soft edge.
            const int inkLeft = static_cast<int>(std::floor(g.extents.x_bearing)) - 1;
            const int inkTop = static_cast<int>(std::floor(g.extents.y_bearing)) - 1;
            g.width = static_cast<int>(std::ceil(g.extents.x_bearing + g.extents.width)) + 1 - inkLeft;
            g.height = static_cast<int>(std::ceil(g.extents.y_bearing + g.extents.height)) + 1 - inkTop;
            g.left = inkLeft;
            g.top = static_cast<int>(std::lround(font.ascent)) + inkTop;
            if (x + g.width + kGap > pictureWidth) {
                x = kGap;
                y += shelf + kGap;
                shelf = 0;
            }
            g.x = x;
            g.y = y;
            x += g.width + kGap;
            shelf = std::max(shelf, g.height);
        }
        glyphs.push_back(g);
    }

    Canvas picture(pictureWidth, y + shelf + kGap);
    cairo_t* cr = picture.cr();
    useFont(cr, size);
    cairo_set_source_rgb(cr, 1, 1, 1);
    nlohmann::json entries = nlohmann::json::object();
    for (const Placed& g : glyphs) {
        if (g.width > 0) {
            cairo_move_to(cr, g.x - g.left, g.y + std::lround(font.ascent) - g.top);
            cairo_show_text(cr, g.text.c_str());
        }
        entries[g.text] = {{"x", g.x},
                           {"y", g.y},
                           {"width", g.width},
                           {"height", g.height},
                           {"left", g.left},
                           {"top", g.top},
                           {"advance", std::round(g.extents.x_advance * 1000) / 1000}};
    }
    const std::string name = "default-" + std::to_string(size) + ".png";
    pack.addFile("fonts/" + name, picture.png());
    pack.refer("fonts/" + name, "fonts/default.json");
    return {{"size", size},
            {"picture", name},
            {"ascent", std::lround(font.ascent)},
            {"descent", std::lround(font.descent)},
            {"glyphs", entries}};
}

void build(Pack& pack) {
    nlohmann::json strikes = nlohmann::json::array();
    for (int size : kStrikeSizes) strikes.push_back(strike(pack, size));
    pack.addFile("fonts/default.json", nlohmann::json{{"strikes", strikes}}.dump(1) + "\n");
}

const PartRegistration registration("fonts", build);

}  // namespace
}  // namespace assetgen
