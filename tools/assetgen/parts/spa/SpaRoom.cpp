// The spa's background "1_bj.csb": a cosy bathroom the cat is pampered in — mint tiles with a
// pink border, a round window of sky, a shelf of rolled towels and bottles, a bubbly bathtub, a
// potted plant, soap bubbles drifting on the wall, a warm wooden floor and a fluffy round mat
// in the middle where the cat sits. The middle of the wall stays calm, as the cat covers it.
#include <cmath>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "paint/Canvas.h"
#include "paint/Emoji.h"
#include "paint/Gradient.h"
#include "paint/Scenery.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

// Paints the whole room into a single 680 by 1024 picture and puts it in a layout as one sprite,
// so nothing in it can move by itself. The registration hands build() over; build() calls room(),
// which runs the painters back to front on one cairo context, each covering what lies beneath. One
// seeded random sequence runs through the tiles and then the bubbles, so their order and their
// number of draws affect the result.
constexpr int kW = 680, kH = 1024;
// kTile is the pitch, not the size: ten steps of 68 span the width of 680 exactly, and each tile
// is 60 wide with a gap of 8.
constexpr double kFloorY = 700, kTile = 68;
constexpr char32_t kPlant = 0x1FAB4, kBathtub = 0x1F6C1, kLotion = 0x1F9F4;

void tiles(cairo_t* cr, Random& random) {
    cairo_rectangle(cr, 0, 0, kW, kFloorY);
    Gradient::linear(0, 0, 0, kFloorY).stop(0, Rgb::hex(0xE3FAF6)).stop(1, Rgb::hex(0xBDEDE5)).fill(cr);
    // The last row starts at y 616 and ends at 676, so the border and rail must be painted after
    // it to cover its lower part.
    for (double y = 4; y < kFloorY - 70; y += kTile)
        for (double x = 4; x < kW; x += kTile) {
            shape::roundedRect(cr, x, y, kTile - 8, kTile - 8, 12);
            palette::white.withAlpha(0.18 + 0.12 * random.unit()).use(cr);
            cairo_fill(cr);
        }
    // A border of pink tiles and a white rail above the floor.
    for (double x = 0; x < kW; x += 34) {
        shape::roundedRect(cr, x + 2, kFloorY - 62, 30, 30, 6);
        shape::fillOutlined(cr, Rgb::hex(0xFFC2D8), Rgb::hex(0xF49BBE), 2);
    }
    // Starts and ends 10 beyond the picture, so the rounded ends are cut off and the rail runs
    // from edge to edge.
    shape::roundedRect(cr, -10, kFloorY - 28, kW + 20, 30, 10);
    shape::fillSoft(cr, palette::white, kFloorY - 28, kFloorY + 2, 3);
}

void floorAndMat(cairo_t* cr) {
    const Rgb wood = Rgb::hex(0xE9B98A);
    cairo_rectangle(cr, 0, kFloorY, kW, kH - kFloorY);
    shape::fillSoft(cr, wood, kFloorY, kH, 0);
    cairo_set_line_width(cr, 3);
    wood.darker(0.2).use(cr);
    // Eight rows, as 7 * 46 = 322 is still below 324. The last row's lower line falls at y 1068,
    // outside the picture, but its joints begin at 1022.
    for (int row = 0; row * 46 < kH - kFloorY; ++row) {
        const double y = kFloorY + 46 * (row + 1);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
        // Joints shift by half a plank on odd rows: 60, 280, 500, then 170, 390, 610.
        for (double x = (row % 2) * 110 + 60; x < kW; x += 220) {
            cairo_move_to(cr, x, y - 46);
            cairo_line_to(cr, x, y);
        }
    }
    cairo_stroke(cr);
    shape::ellipse(cr, kW / 2.0, 790, 300, 70);
    palette::ink.withAlpha(0.12).use(cr);
    cairo_fill(cr);
    // The mat: soft tufts all round a pink middle.
    for (int i = 0; i < 40; ++i) {
        // Steps of 9 degrees on a flat oval: neighbours are about 43 apart at front and back,
        // showing as separate bumps, but only 9 apart at the sides, where they overlap.
        const double a = i * 2 * M_PI / 40;
        shape::circle(cr, kW / 2.0 + std::cos(a) * 276, 776 + std::sin(a) * 58, 16);
    }
    shape::ellipse(cr, kW / 2.0, 776, 280, 60);
    // Tufts and oval are filled as one path; under the even-odd rule their overlaps would become
    // holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0xF3C9DA), 3);
    shape::ellipse(cr, kW / 2.0, 776, 244, 46);
    shape::fillOutlined(cr, Rgb::hex(0xFFD6E6), Rgb::hex(0xF7B2CD), 3);
}

void window(cairo_t* cr) {
    const double cx = 122, cy = 250, r = 82;
    shape::circle(cr, cx, cy + 6, r + 14);
    palette::ink.withAlpha(0.1).use(cr);
    cairo_fill(cr);
    // The scenery is given sizes far larger than the window, so the clip cuts it to the circle;
    // the restore lifts the clip before the frame is drawn.
    cairo_save(cr);
    shape::circle(cr, cx, cy, r);
    cairo_clip(cr);
    scenery::sky(cr, kW, kH, Rgb::hex(0x7CCBFF), Rgb::hex(0xDDF3FF));
    scenery::sun(cr, cx + 38, cy - 40, 22);
    scenery::cloud(cr, cx - 10, cy + 20, 110);
    scenery::hill(cr, kW, cy + r, cy + 60, cx, cy + 40, Rgb::hex(0x86D97D));
    cairo_restore(cr);
    // The 14 wide stroke reaches 7 either side of the radius, hiding the clipped edge of the
    // scenery.
    shape::circle(cr, cx, cy, r);
    cairo_set_line_width(cr, 14);
    palette::white.use(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void shelf(cairo_t* cr) {
    const double y = 380;
    // Ends at x 686, past the picture's edge, so the shelf seems to run on.
    shape::roundedRect(cr, 486, y, 200, 18, 6);
    shape::fillSoft(cr, Rgb::hex(0xD89A66), y, y + 18, 3);
    for (double x : {512.0, 652.0}) {
        cairo_move_to(cr, x, y + 18);
        cairo_line_to(cr, x + 12, y + 18);
        cairo_line_to(cr, x + 6, y + 46);
        cairo_close_path(cr);
        shape::fillOutlined(cr, Rgb::hex(0xC4864F), Rgb::hex(0x9C6434), 2);
    }
    // Rolled towels stacked in a little pyramid, and a bottle beside them.
    const struct {
        double x, y;
        Rgb colour;
    } kRolls[] = {{528, y - 24, Rgb::hex(0xFFB3CD)},
                  {580, y - 24, Rgb::hex(0xA5D8FF)},
                  {554, y - 66, Rgb::hex(0xFFE58F)}};
    // Order matters: the top roll comes last, as its bottom at y - 44 overlaps the lower ones,
    // whose tops are at y - 46.
    for (const auto& roll : kRolls) {
        shape::roundedRect(cr, roll.x - 26, roll.y - 22, 52, 44, 20);
        shape::fillSoft(cr, roll.colour, roll.y - 22, roll.y + 22, 3);
        shape::circle(cr, roll.x + 14, roll.y, 16);
        shape::fillOutlined(cr, roll.colour.lighter(0.3), roll.colour.darker(0.3), 3);
        shape::circle(cr, roll.x + 14, roll.y, 6);
        roll.colour.darker(0.2).use(cr);
        cairo_fill(cr);
    }
    emoji::draw(cr, kLotion, 634, y - 36, 66);
}

void bubbles(cairo_t* cr, Random& random) {
    const struct {
        double x, y, r;
    } kBubbles[] = {{210, 110, 22}, {250, 70, 12},  {470, 140, 26}, {430, 96, 11}, {640, 190, 18},
                    {40, 430, 16},  {600, 520, 14}, {180, 540, 10}, {520, 260, 9}, {300, 180, 8}};
    for (const auto& b : kBubbles) {
        shape::circle(cr, b.x, b.y, b.r);
        Gradient::radial(b.x, b.y, b.r * 0.3, b.x, b.y, b.r)
            .stop(0, 1, 1, 1, 0.1)
            .stop(0.85, 0.85, 0.95, 1, 0.45)
            .stop(1, 0.7, 0.85, 1, 0.8)
            .fill(cr);
        // Takes one random number per bubble, so inserting an entry in the table changes the
        // highlights of those after it.
        shape::circle(cr, b.x - b.r * 0.35, b.y - b.r * 0.35, b.r * 0.22 + random.unit());
        palette::white.withAlpha(0.9).use(cr);
        cairo_fill(cr);
    }
}

Canvas room() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    Random random(101);
    tiles(cr, random);
    window(cr);
    shelf(cr);
    bubbles(cr, random);
    // Fills everything from y 700 down, so the bathtub and plant must follow it to stand in front
    // of the floor.
    floorAndMat(cr);
    emoji::draw(cr, kBathtub, 590, 640, 230);
    emoji::draw(cr, kPlant, 72, 620, 190);
    return c;
}

void build(Pack& pack) {
    pack.addPicture("1hl/bj/beijing.png", room());
    Layout background("1_bj.csb");
    background.sprite("beijing", "1hl/bj/beijing.png").at(kW / 2.0, kH / 2.0);
    pack.addLayout(background);
}

const PartRegistration registration("spa-room", build);

}  // namespace
}  // namespace assetgen
