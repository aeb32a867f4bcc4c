// The activity map: its meadow background ("ditu_beijing.csb") and its foreground ("ditu.csb")
// with the five places in the order a run opens them — spa, feeding, makeup, dress-up, show —
// joined by a paw-printed trail, and the grey padlocked covers of the four places that open
// later ("playhui", "makeuphui", "dressuphui", "showhui"), each lying exactly over its place.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "paint/Canvas.h"
#include "paint/Cartoon.h"
#include "paint/Emoji.h"
#include "paint/Lettering.h"
#include "paint/Scenery.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr int kW = 680, kH = 1024;
constexpr int kPlaceW = 250, kPlaceH = 260;
constexpr char32_t kLock = 0x1F512;

enum class Roof { Pointed, Dome, Tent };

struct Place {
    const char* node;
    const char* cover;  // null: always open
    double x, y;        // design points, y up
    Rgb wall, roof;
    Roof shape;
    char32_t glyph;
    const char* word;
};

// Bottom to top, zig-zagging so the trail reads as one way on. The left edge (x < 135) stays
// clear for the settings column when it is open, all the way down to its map button on the
// tallest screens, and the top left for its home button beside it; the bottom right corner
// stays clear for the mini-games.
const Place kPlaces[] = {
    {"mask", nullptr, 250, 180, Rgb::hex(0xE3F4FF), palette::blue, Roof::Dome, 0x1F6C1, "Spa"},
    {"play", "playhui", 500, 345, Rgb::hex(0xFFF1DC), palette::orange, Roof::Pointed, 0x1F41F, "Food"},
    {"makeup", "makeuphui", 250, 520, Rgb::hex(0xFFE6F2), palette::pink, Roof::Dome, 0x1F484, "Makeup"},
    {"dressup", "dressuphui", 500, 690, Rgb::hex(0xF1EAFF), palette::purple, Roof::Pointed, 0x1F457,
     "Dress Up"},
    {"show", "showhui", 370, 890, Rgb::hex(0xFFF7D6), palette::red, Roof::Tent, 0x1F31F, "Show"},
};

void roofPath(cairo_t* cr, Roof roof) {
    switch (roof) {
        case Roof::Dome:
            cairo_move_to(cr, 28, 122);
            cairo_curve_to(cr, 28, 30, 222, 30, 222, 122);
            cairo_close_path(cr);
            break;
        case Roof::Pointed:
            cairo_move_to(cr, 22, 124);
            cairo_line_to(cr, 125, 26);
            cairo_line_to(cr, 228, 124);
            cairo_close_path(cr);
            break;
        case Roof::Tent:
            cairo_move_to(cr, 22, 124);
            cairo_curve_to(cr, 70, 100, 110, 50, 125, 22);
            cairo_curve_to(cr, 140, 50, 180, 100, 228, 124);
            cairo_close_path(cr);
            break;
    }
}

// A circus tent's stripes: every other wedge from the top of the roof lighter.
void tentStripes(cairo_t* cr, const Rgb& light) {
    cairo_save(cr);
    roofPath(cr, Roof::Tent);
    cairo_clip(cr);
    for (int i = 0; i < 6; i += 2) {
        cairo_move_to(cr, 125, 22);
        cairo_line_to(cr, 22 + i * 34.3, 130);
        cairo_line_to(cr, 22 + (i + 1) * 34.3, 130);
        cairo_close_path(cr);
    }
    light.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A little house with the activity's glyph on a round sign and its word on a ribbon below.
Canvas placePicture(const Place& p) {
    Canvas c(kPlaceW, kPlaceH);
    cairo_t* cr = c.cr();
    shape::ellipse(cr, 125, 238, 112, 16);
    palette::ink.withAlpha(0.16).use(cr);
    cairo_fill(cr);

    shape::roundedRect(cr, 42, 108, 166, 124, 20);
    shape::fillSoft(cr, p.wall, 108, 232, 5);
    shape::roundedRect(cr, 104, 166, 42, 66, 20);
    shape::fillOutlined(cr, p.roof.darker(0.15), p.roof.darker(0.4), 4);
    for (double wx : {72.0, 178.0}) {
        shape::roundedRect(cr, wx - 18, 160, 36, 32, 8);
        shape::fillOutlined(cr, palette::sky, p.wall.darker(0.35), 4);
    }

    roofPath(cr, p.shape);
    shape::fillSoft(cr, p.roof, 24, 124, 0);
    if (p.shape == Roof::Tent) tentStripes(cr, palette::yellow);
    roofPath(cr, p.shape);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    p.roof.darker(0.35).use(cr);
    cairo_stroke(cr);

    shape::circle(cr, 125, 96, 46);
    shape::fillOutlined(cr, palette::white, p.roof.darker(0.3), 6);
    emoji::draw(cr, p.glyph, 125, 96, 66);

    shape::roundedRect(cr, 30, 214, 190, 42, 21);
    shape::fillOutlined(cr, p.roof, palette::white, 4);
    lettering::heading(
        cr, p.word, 125, 235,
        {std::string_view(p.word).size() > 5 ? 28.0 : 32.0, palette::white, p.roof.darker(0.45), 5, false});
    return c;
}

// The place faded to a flat pale grey with a padlock on its sign: there, but not yet.
Canvas coverPicture(const Place& p) {
    Canvas c = placePicture(p);
    cairo_surface_flush(c.surface());
    unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    for (int y = 0; y < c.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width(); ++x) {
            const uint32_t px = row[x];
            const double a = px >> 24, r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            // Premultiplied: the grey stays below alpha, and lightening moves it towards alpha.
            double grey = 0.3 * r + 0.59 * g + 0.11 * b;
            grey += (a - grey) * 0.2;
            const auto v = static_cast<uint32_t>(std::lround(grey));
            row[x] = (px & 0xFF000000u) | (v << 16) | (v << 8) | v;
        }
    }
    cairo_surface_mark_dirty(c.surface());
    emoji::draw(c.cr(), kLock, 125, 150, 92);
    return c;
}

// The trail through the places' doors, a sandy band with a paw print every so often.
Canvas trail() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    std::vector<std::pair<double, double>> points;
    for (const Place& p : kPlaces) points.emplace_back(p.x, kH - p.y + 95);
    auto path = [&] {
        cairo_move_to(cr, points[0].first - 140, points[0].second + 40);
        cairo_line_to(cr, points[0].first, points[0].second);
        for (size_t i = 1; i < points.size(); ++i) {
            const auto& [x0, y0] = points[i - 1];
            const auto& [x1, y1] = points[i];
            cairo_curve_to(cr, x0, y0 - 90, x1, y1 + 90, x1, y1);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    cairo_set_line_width(cr, 50);
    Rgb::hex(0xE2C48E).use(cr);
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, 40);
    Rgb::hex(0xF6E2B3).use(cr);
    cairo_stroke(cr);
    path();
    const double dashes[] = {14, 22};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 6);
    palette::white.withAlpha(0.9).use(cr);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);

    // Paw prints stepping up the trail between the places.
    for (size_t i = 1; i < points.size(); ++i) {
        const auto& [x0, y0] = points[i - 1];
        const auto& [x1, y1] = points[i];
        const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        const double angle = std::atan2(x1 - x0, -(y1 - y0)) * 180 / M_PI;
        cartoon::pawPrint(cr, mx - 22, my + 14, 26, palette::orange.darker(0.1).withAlpha(0.8), angle);
        cartoon::pawPrint(cr, mx + 22, my - 14, 26, palette::orange.darker(0.1).withAlpha(0.8), angle);
    }
    return c;
}

void tree(cairo_t* cr, double cx, double baseY, double size) {
    shape::ellipse(cr, cx, baseY, size * 0.45, size * 0.1);
    palette::ink.withAlpha(0.15).use(cr);
    cairo_fill(cr);
    shape::roundedRect(cr, cx - size * 0.08, baseY - size * 0.45, size * 0.16, size * 0.45, size * 0.05);
    shape::fillOutlined(cr, Rgb::hex(0xB07A4F), Rgb::hex(0x7F5434), size * 0.03);
    const Rgb leaf = Rgb::hex(0x4CB85A);
    auto crown = [&] {
        shape::circle(cr, cx - size * 0.2, baseY - size * 0.6, size * 0.26);
        shape::circle(cr, cx + size * 0.2, baseY - size * 0.62, size * 0.26);
        shape::circle(cr, cx, baseY - size * 0.82, size * 0.3);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    crown();
    cairo_set_line_width(cr, size * 0.06);
    leaf.darker(0.3).use(cr);
    cairo_stroke(cr);
    crown();
    shape::fillSoft(cr, leaf, baseY - size * 1.1, baseY - size * 0.35, 0);
    cairo_restore(cr);
    shape::shine(cr, cx - size * 0.08, baseY - size * 0.95, size * 0.14, size * 0.07, 0.4);
}

// A sunny meadow seen from above: a pond, trees round the edges and flowers everywhere. The
// middle stays calm because the places and the trail lie over it.
Canvas meadow() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    scenery::sky(cr, kW, kH, Rgb::hex(0xA8E6A0), Rgb::hex(0x7FD37A));
    Random random(23);
    for (int i = 0; i < 14; ++i) {
        // Named in turn, so the pack does not depend on the compiler's order of arguments.
        const double ry = random.between(30, 70), rx = random.between(60, 140);
        const double y = random.between(0, kH), x = random.between(0, kW);
        shape::ellipse(cr, x, y, rx, ry);
        Rgb::hex(0xC4F0B8).withAlpha(0.45).use(cr);
        cairo_fill(cr);
    }
    shape::ellipse(cr, 585, 120, 120, 70);
    shape::fillOutlined(cr, Rgb::hex(0x74C7F2), Rgb::hex(0xF6E2B3), 14);
    shape::shine(cr, 560, 100, 60, 16, 0.5);
    emoji::draw(cr, 0x1F986, 610, 130, 44);  // a duck on the pond

    const double trees[][3] = {{60, 130, 110},  {640, 300, 100}, {45, 430, 95}, {650, 560, 105},
                               {630, 930, 110}, {40, 1000, 90},  {120, 60, 70}, {660, 760, 80}};
    for (const auto& t : trees) tree(cr, t[0], t[1], t[2]);
    scenery::meadowFlowers(cr, 10, 10, kW - 20, kH - 20, 60, random);
    return c;
}

void build(Pack& pack) {
    pack.addPicture("ditu/beijing.png", meadow());
    pack.addPicture("ditu/lu.png", trail());
    Layout background("ditu_beijing.csb");
    background.sprite("beijing", "ditu/beijing.png").at(kW / 2.0, kH / 2.0);
    pack.addLayout(background);

    Layout map("ditu.csb");
    map.sprite("lu", "ditu/lu.png").at(kW / 2.0, kH / 2.0);
    for (const Place& p : kPlaces) {
        const std::string picture = std::string("ditu/") + p.node + ".png";
        pack.addPicture(picture, placePicture(p));
        map.sprite(p.node, picture).at(p.x, p.y).z(1);
        if (!p.cover) continue;
        const std::string cover = std::string("ditu/") + p.cover + ".png";
        pack.addPicture(cover, coverPicture(p));
        map.sprite(p.cover, cover).at(p.x, p.y).z(2);
    }
    pack.addLayout(map);
}

const PartRegistration registration("map", build);

}  // namespace
}  // namespace assetgen
