/*
 * Paints the tools of the makeup panel with cairo, one picture per call: boxes, palettes, jars,
 * brushes and lipsticks. Each public function makes its own canvas, lays shapes on it from back to
 * front so that later ones hide the joins of earlier ones, and returns it. The helpers at the top
 * share one look for gold parts, bars and lenses, and the constant colours are the only state the
 * functions share. The pen, the sponge brush and the wands leave the top of their canvas empty,
 * because the tip of the chosen item is a separate picture laid there.
 */
#include "parts/makeup/MakeupToolArt.h"

#include <cmath>

#include "paint/Gradient.h"
#include "paint/Shapes.h"
#include "parts/makeup/MakeupColours.h"

namespace assetgen::makeup::tools {
namespace {

const Rgb kGold = Rgb::hex(0xF2C14E);
const Rgb kCase = Rgb::hex(0xFF8FC7);
const Rgb kWandCaps[] = {Rgb::hex(0xFF6FB5), Rgb::hex(0x9775FA), Rgb::hex(0x20C9B0)};

// Kinds 1 to 3 map to entries 0 to 2. Adding 3 before the modulo keeps kind 0 in range too: it
// gives 2 % 3 = 2, the last cap. The jar and the wand of a kind both ask here, so their colours
// match.
Rgb wandCap(int kind) {
    return kWandCaps[(kind - 1 + 3) % 3];
}

// Works on the path the caller has just built and uses it up. The shine runs sideways from x0 to
// x1, so these should be the left and right edges of that path; other values shift the highlight,
// which lies 35% of the way across.
void goldFill(cairo_t* cr, double x0, double x1) {
    Gradient::linear(x0, 0, x1, 0)
        .stop(0, kGold.darker(0.15))
        .stop(0.35, kGold.lighter(0.5))
        .stop(1, kGold.darker(0.25))
        .fillPreserve(cr);
    // The fill above preserved the path so the same outline can be stroked here; the stroke then
    // clears it, and the next shape starts fresh.
    kGold.darker(0.45).use(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A rounded bar from (x, top) to (x + w, bottom), in a soft fill of `colour`.
void bar(cairo_t* cr, double x, double top, double w, double bottom, double radius, const Rgb& colour) {
    // `bottom` is a coordinate, not a height: top 76 and bottom 236 give a bar 160 high.
    shape::roundedRect(cr, x, top, w, bottom - top, radius);
    shape::fillSoft(cr, colour, top, bottom, 3);
}

void lens(cairo_t* cr, double cx, double cy, double r, const Rgb& iris) {
    shape::circle(cr, cx, cy, r);
    // The light inner circle sits 0.2 r below the middle, so the iris glows at the bottom,
    // opposite the white glint at the upper left. The pupil and then the glint must follow this
    // fill, or it would cover them.
    Gradient::radial(cx, cy + r * 0.2, r * 0.1, cx, cy, r).stop(0, iris.lighter(0.45)).stop(1, iris).fill(cr);
    shape::circle(cr, cx, cy, r * 0.4);
    Rgb::hex(0x2E2238).use(cr);
    cairo_fill(cr);
    shape::circle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.22);
    palette::white.use(cr);
    cairo_fill(cr);
}

// A little eye drawn on a lid: the emblem of the eye-colour box.
void eyeEmblem(cairo_t* cr, double cx, double cy, double w) {
    cairo_move_to(cr, cx - w / 2, cy);
    // A curve like this reaches only three quarters of the way to its control points. With w = 70
    // they lie 26.6 above the middle but the lid rises about 20, which still leaves room for the
    // lens of radius 14.
    cairo_curve_to(cr, cx - w / 4, cy - w * 0.38, cx + w / 4, cy - w * 0.38, cx + w / 2, cy);
    cairo_curve_to(cr, cx + w / 4, cy + w * 0.38, cx - w / 4, cy + w * 0.38, cx - w / 2, cy);
    cairo_close_path(cr);
    shape::fillOutlined(cr, palette::white, palette::ink, 3);
    lens(cr, cx, cy, w * 0.2, kPupilColours[0]);
}

}  // namespace

Canvas eyeColourBox(bool open) {
    Canvas c(170, open ? 170 : 120);
    cairo_t* cr = c.cr();
    // The open canvas is 50 taller and the base starts 50 lower, so in both states the base ends 6
    // above the picture's bottom edge.
    const double baseTop = open ? 100 : 50;
    if (open) {
        // The lid stands up behind, a mirror in it.
        shape::ellipse(cr, 85, 58, 74, 52);
        shape::fillSoft(cr, kCase, 6, 110, 3);
        shape::ellipse(cr, 85, 58, 58, 38);
        Gradient::linear(40, 20, 130, 96).stop(0, Rgb::hex(0xE7F5FF)).stop(1, Rgb::hex(0xA5D8FF)).fill(cr);
        shape::shine(cr, 64, 44, 16, 7, 0.7);
    }
    shape::ellipse(cr, 85, baseTop + 30, 78, 34);
    shape::fillSoft(cr, kCase.darker(0.1), baseTop - 4, baseTop + 64, 3);
    if (open) {
        // Two wells of coloured lenses.
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            // Six lenses stand 60 degrees apart on a flattened ring, 43.2 wide and 14 high from
            // its middle, to follow the tilt of the base. They take the even entries 0 to 10; the
            // lens in the middle takes entry 3, so no entry repeats.
            lens(cr, 85 + 48 * std::cos(a) * 0.9, baseTop + 28 + 14 * std::sin(a), 10,
                 kPupilColours[(i * 2) % 12]);
        }
        lens(cr, 85, baseTop + 28, 11, kPupilColours[3]);
    } else {
        // The shut lid ends 18 above the bottom of the base, which leaves a darker rim showing
        // below it.
        shape::ellipse(cr, 85, baseTop + 16, 76, 30);
        shape::fillSoft(cr, kCase, baseTop - 14, baseTop + 46, 3);
        eyeEmblem(cr, 85, baseTop + 16, 70);
    }
    return c;
}

Canvas eyelinerBox() {
    Canvas c(150, 130);
    cairo_t* cr = c.cr();
    // Pencils standing in a clear case, each its own colour.
    for (int i = 0; i < 5; ++i) {
        const double x = 22 + i * 22;
        // Takes entries 1, 3, 5, 7 and 9. Entry 0 is passed over because it belongs to the empty
        // liner, which has no colour to show.
        const Rgb colour = kEyelinerColours[1 + i * 2];
        bar(cr, x, 18 + (i % 2) * 8, 18, 110, 4, colour.lighter(0.15));
        cairo_move_to(cr, x + 1, 20 + (i % 2) * 8);
        cairo_line_to(cr, x + 9, 2 + (i % 2) * 8);
        cairo_line_to(cr, x + 17, 20 + (i % 2) * 8);
        cairo_close_path(cr);
        shape::fillOutlined(cr, Rgb::hex(0xF5D9B8), Rgb::hex(0xC9A27A), 2);
        cairo_move_to(cr, x + 6, 10 + (i % 2) * 8);
        cairo_line_to(cr, x + 9, 2 + (i % 2) * 8);
        cairo_line_to(cr, x + 12, 10 + (i % 2) * 8);
        cairo_close_path(cr);
        colour.use(cr);
        cairo_fill(cr);
    }
    shape::roundedRect(cr, 8, 60, 134, 66, 14);
    // The half-clear case must come after the pencils so they show through it. The solid band
    // below then hides their lower ends, which stop at 110.
    shape::fillOutlined(cr, Rgb::hex(0xFFFFFF, 0.55), kCase.darker(0.2), 4);
    shape::roundedRect(cr, 8, 92, 134, 34, 12);
    shape::fillSoft(cr, kCase, 92, 126, 3);
    shape::heart(cr, 75, 108, 20);
    palette::white.use(cr);
    cairo_fill(cr);
    return c;
}

Canvas eyelinerPen() {
    Canvas c(static_cast<int>(kPenW), static_cast<int>(kPenH));
    cairo_t* cr = c.cr();
    // From the top: the gold collar the tip comes out of, the barrel, a cap end.
    cairo_move_to(cr, 30, 78);
    cairo_line_to(cr, 38, 54);
    cairo_line_to(cr, 54, 54);
    cairo_line_to(cr, 62, 78);
    cairo_close_path(cr);
    goldFill(cr, 30, 62);
    // The barrel starts at 76, two above the collar's lower edge, so no gap shows between them.
    bar(cr, 26, 76, 40, 236, 12, kCase);
    shape::roundedRect(cr, 26, 200, 40, 10, 3);
    goldFill(cr, 26, 66);
    shape::shine(cr, 36, 140, 4, 40, 0.5);
    shape::heart(cr, 46, 170, 18);
    palette::white.use(cr);
    cairo_fill(cr);
    return c;
}

Canvas eyeshadowPalette(bool open) {
    Canvas c(180, open ? 160 : 110);
    cairo_t* cr = c.cr();
    const double top = open ? 60 : 20;
    if (open) {
        shape::roundedRect(cr, 14, 6, 152, 58, 16);
        shape::fillSoft(cr, Rgb::hex(0xB197FC), 6, 64, 3);
        shape::roundedRect(cr, 26, 14, 128, 42, 10);
        Gradient::linear(26, 14, 154, 56).stop(0, Rgb::hex(0xE7F5FF)).stop(1, Rgb::hex(0xA5D8FF)).fill(cr);
        shape::shine(cr, 60, 26, 20, 5, 0.7);
    }
    shape::roundedRect(cr, 8, top, 164, 86, 18);
    shape::fillSoft(cr, Rgb::hex(0xB197FC).darker(0.1), top, top + 86, 3);
    if (open) {
        // Twelve round pans, three rows of four.
        for (int i = 0; i < 12; ++i) {
            // The remainder picks the column and the whole division the row: pan 5 is column 1,
            // row 1, at (71, 103) when the palette is open. Pan i shows colour entry i, so the
            // table needs at least twelve.
            const double x = 32 + (i % 4) * 39, y = top + 18 + (i / 4) * 25;
            shape::circle(cr, x, y, 11);
            shape::fillOutlined(cr, kEyeshadowColours[i], kEyeshadowColours[i].darker(0.3), 2);
        }
    } else {
        shape::roundedRect(cr, 8, top, 164, 70, 18);
        shape::fillSoft(cr, Rgb::hex(0xB197FC), top, top + 70, 3);
        palette::white.withAlpha(0.9).use(cr);
        shape::star(cr, 90, top + 35, 22, 9, 4);
        cairo_fill(cr);
        shape::star(cr, 126, top + 22, 9, 3.5, 4);
        cairo_fill(cr);
    }
    return c;
}

Canvas eyeshadowBrush() {
    Canvas c(static_cast<int>(kSpongeBrushW), static_cast<int>(kSpongeBrushH));
    cairo_t* cr = c.cr();
    // A holder cup the sponge sits in (the sponge is drawn behind, above it), then the stick.
    cairo_move_to(cr, 10, 56);
    cairo_line_to(cr, 46, 56);
    cairo_line_to(cr, 38, 80);
    cairo_line_to(cr, 18, 80);
    cairo_close_path(cr);
    goldFill(cr, 10, 46);
    bar(cr, 18, 78, 20, 204, 9, Rgb::hex(0xB197FC));
    shape::shine(cr, 25, 140, 3, 36, 0.5);
    return c;
}

Canvas mascaraJar(int kind) {
    Canvas c(90, 140);
    cairo_t* cr = c.cr();
    const Rgb cap = wandCap(kind);
    bar(cr, 22, 6, 46, 46, 10, cap);
    shape::roundedRect(cr, 20, 40, 50, 10, 3);
    goldFill(cr, 20, 70);
    bar(cr, 14, 48, 62, 134, 18, Rgb::hex(0x495057));
    // The jar's label: the lashes it holds (1 along the lid, 2 under it, 3 long at the corner).
    shape::roundedRect(cr, 22, 66, 46, 50, 10);
    shape::fillOutlined(cr, palette::white, cap, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    palette::ink.use(cr);
    cairo_set_line_width(cr, 3);
    // Kind 2 is a lower lid: its line sits higher on the label and bows up, leaving room for
    // lashes that hang down. The other kinds bow down and their lashes rise.
    const double lidY = kind == 2 ? 86 : 96;
    cairo_move_to(cr, 30, lidY);
    cairo_curve_to(cr, 38, lidY + (kind == 2 ? -8 : 8), 52, lidY + (kind == 2 ? -8 : 8), 60, lidY);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // Kind 3 keeps just the last two strokes, at x = 51 and 57, for the outer corner.
        if (kind == 3 && i < 3) continue;
        const double x = 33 + i * 6;
        const double length = kind == 3 ? 18 : 10;
        cairo_move_to(cr, x, lidY + 4);
        // The lean grows with the distance from the middle stroke: -4, -2, 0, 2, 4 for kind 1.
        // Kind 3 adds 4 more, so its strokes lean 6 and 8 outwards.
        cairo_line_to(cr, x + (i - 2) * 2 + (kind == 3 ? 4 : 0),
                      kind == 2 ? lidY + 4 + length : lidY + 2 - length);
    }
    cairo_stroke(cr);
    return c;
}

Canvas lashWand(int kind) {
    Canvas c(static_cast<int>(kWandW), static_cast<int>(kWandH));
    cairo_t* cr = c.cr();
    // The rod up to the bristle head (the tip), a gold ring and the cap that is the handle.
    Rgb::hex(0x868E96).use(cr);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 36, 70);
    cairo_line_to(cr, 36, 120);
    cairo_stroke(cr);
    // Drawn over the rod's end at 120, and the handle from 124 in turn covers the lower edge of
    // this ring.
    shape::roundedRect(cr, 20, 116, 32, 10, 3);
    goldFill(cr, 20, 52);
    bar(cr, 18, 124, 36, 196, 12, wandCap(kind));
    shape::shine(cr, 28, 156, 3, 20, 0.5);
    return c;
}

Canvas lipstick(const Rgb& colour) {
    Canvas c(48, 136);
    cairo_t* cr = c.cr();
    // The coloured bullet slanted at the top, its gold sleeve, the case.
    cairo_move_to(cr, 12, 54);
    cairo_line_to(cr, 12, 22);
    // The left side stops at 22 and the right at 6, which makes the slant.
    cairo_curve_to(cr, 12, 14, 30, 4, 36, 6);
    cairo_line_to(cr, 36, 54);
    cairo_close_path(cr);
    Gradient::linear(12, 0, 36, 0)
        .stop(0, colour.darker(0.1))
        .stop(0.4, colour.lighter(0.3))
        .stop(1, colour.darker(0.25))
        .fillPreserve(cr);
    colour.darker(0.4).use(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The sleeve starts at 50 to hide the bullet's flat lower outline at 54.
    shape::roundedRect(cr, 8, 50, 32, 30, 4);
    goldFill(cr, 8, 40);
    bar(cr, 4, 78, 40, 132, 8, Rgb::hex(0x343A40));
    shape::roundedRect(cr, 4, 96, 40, 8, 2);
    colour.use(cr);
    cairo_fill(cr);
    return c;
}

Canvas lipstickBox(const Rgb& colour) {
    Canvas c(110, 90);
    cairo_t* cr = c.cr();
    // A little open box the lipstick stands in front of, its lid tipped back, a heart of the
    // lipstick's colour on its front.
    shape::roundedRect(cr, 16, 4, 78, 30, 8);
    shape::fillSoft(cr, colour.lighter(0.55), 4, 34, 3);
    // The front overlaps the lid by 6, so the lid seems to stand behind it.
    shape::roundedRect(cr, 8, 28, 94, 58, 12);
    shape::fillSoft(cr, palette::white.mix(colour, 0.25), 28, 86, 3);
    shape::heart(cr, 55, 58, 30);
    shape::fillOutlined(cr, colour, colour.darker(0.3), 2);
    return c;
}

}  // namespace assetgen::makeup::tools
