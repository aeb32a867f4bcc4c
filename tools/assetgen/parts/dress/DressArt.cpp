/*
 * Paints the dress-up items, each numbered from 1, onto fresh canvases. A number picks a row in a
 * table of looks, and one painter per kind of item turns that row into layered shapes. The worn
 * versions size their canvas from a Spot and place parts through its pixel method, so the same
 * Spot must serve for both; icon versions call the same painters at fixed fractions of the icon's
 * side. Within a painter the order of drawing is the depth order, and hidden joints rely on it.
 */
#include "parts/dress/DressArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint/Color.h"
#include "paint/Emoji.h"
#include "paint/Shapes.h"
#include "parts/dress/DressGeometry.h"

namespace assetgen::dress::art {
namespace {

constexpr double kDeg = M_PI / 180;
const Rgb kGold = Rgb::hex(0xF5B82E);

// The item of a 1-based table, the first for anything out of range.
template <class T, size_t N>
const T& pick(const T (&table)[N], int n) {
    // The number is clamped, not wrapped: 0 gives the first row, and 12 in a table of ten gives
    // the tenth.
    return table[static_cast<size_t>(std::clamp(n, 1, static_cast<int>(N)) - 1)];
}

void outlined(cairo_t* cr, const Rgb& fill, double top, double bottom, double line) {
    shape::fillSoft(cr, fill, top, bottom, line);
}

// ---- shoes: a front view of a shoe over a paw, its toe cap `w` wide, centred on the paw.

enum class Shoe { Sneaker, Ballet, Boot, MaryJane, Star, Heart };
struct ShoeLook {
    Shoe kind;
    Rgb colour;
};
// The row's position is the item's number, so inserting or reordering rows changes what existing
// numbers show. The other tables of looks work the same way.
const ShoeLook kShoeLooks[] = {
    {Shoe::Sneaker, palette::red},      {Shoe::Ballet, palette::pink},
    {Shoe::Boot, palette::blue},        {Shoe::Boot, palette::yellow},
    {Shoe::MaryJane, palette::purple},  {Shoe::Sneaker, palette::green},
    {Shoe::Ballet, Rgb::hex(0xFFFFFF)}, {Shoe::Star, palette::orange},
    {Shoe::MaryJane, palette::teal},    {Shoe::Heart, kGold},
};

// Painted from back to front around the paw's centre (cx, cy), with lengths taken from w so that
// one routine serves worn shoes and icons. The line cap, width and colour stay changed on the
// context afterwards.
void shoe(cairo_t* cr, double cx, double cy, double w, const ShoeLook& look) {
    const double h = 0.56 * w, line = w * 0.05;
    const Rgb& c = look.colour;
    // The shaft ends at cy and is painted before the toe cap, which rises to about half of h above
    // cy and so hides the shaft's lower edge.
    if (look.kind == Shoe::Boot) {
        cairo_move_to(cr, cx - 0.4 * w, cy);
        cairo_line_to(cr, cx - 0.34 * w, cy - 0.62 * w);
        cairo_curve_to(cr, cx - 0.1 * w, cy - 0.7 * w, cx + 0.1 * w, cy - 0.7 * w, cx + 0.34 * w,
                       cy - 0.62 * w);
        cairo_line_to(cr, cx + 0.4 * w, cy);
        cairo_close_path(cr);
        outlined(cr, c, cy - 0.7 * w, cy, line);
        // A turned-down cuff.
        shape::ellipse(cr, cx, cy - 0.6 * w, 0.38 * w, 0.1 * w);
        outlined(cr, c.lighter(0.45), cy - 0.7 * w, cy - 0.5 * w, line);
    }
    // The toe cap over the paw and the sole under it.
    shape::roundedRect(cr, cx - 0.52 * w, cy + 0.1 * h, 1.04 * w, 0.34 * h, 0.15 * h);
    // The sole reaches down to 0.44 h but the toe cap painted next stops at 0.3 h: with w = 100, h
    // is 56 and a strip of about 8 units stays visible.
    outlined(cr, look.kind == Shoe::Sneaker ? palette::white : c.darker(0.35), cy, cy + 0.5 * h, line);
    cairo_move_to(cr, cx - 0.5 * w, cy + 0.3 * h);
    cairo_curve_to(cr, cx - 0.52 * w, cy - 0.75 * h, cx + 0.52 * w, cy - 0.75 * h, cx + 0.5 * w,
                   cy + 0.3 * h);
    cairo_close_path(cr);
    outlined(cr, c, cy - 0.6 * h, cy + 0.3 * h, line);
    shape::shine(cr, cx - 0.12 * w, cy - 0.32 * h, 0.2 * w, 0.08 * w, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (look.kind) {
        case Shoe::Sneaker:
            palette::white.use(cr);
            cairo_set_line_width(cr, line * 1.2);
            // Three crossed laces, starting 0.36 h and 0.18 h above the centre and at the centre
            // itself. They gather in one path, so a single stroke paints them all.
            for (int i = 0; i < 3; ++i) {
                const double y = cy - 0.36 * h + i * 0.18 * h;
                cairo_move_to(cr, cx - 0.16 * w, y);
                cairo_line_to(cr, cx + 0.16 * w, y + 0.1 * h);
                cairo_move_to(cr, cx + 0.16 * w, y);
                cairo_line_to(cr, cx - 0.16 * w, y + 0.1 * h);
            }
            cairo_stroke(cr);
            break;
        case Shoe::Ballet:
        case Shoe::MaryJane: {
            const Rgb bow = look.kind == Shoe::Ballet ? palette::pink.darker(0.2) : palette::white;
            // The strap belongs to this kind alone and goes down before the bow, which both kinds
            // share. Its line width of 0 means no outline.
            if (look.kind == Shoe::MaryJane) {
                shape::roundedRect(cr, cx - 0.5 * w, cy - 0.3 * h, w, 0.16 * h, 0.05 * h);
                outlined(cr, c.darker(0.3), cy - 0.3 * h, cy - 0.14 * h, 0);
            }
            // Two mirrored triangles that meet at the knot; the circle after the loop covers the
            // point where they touch.
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, cx, cy - 0.22 * h);
                cairo_line_to(cr, cx + side * 0.22 * w, cy - 0.36 * h);
                cairo_line_to(cr, cx + side * 0.22 * w, cy - 0.08 * h);
                cairo_close_path(cr);
                shape::fillOutlined(cr, bow, bow.darker(0.3), line * 0.6);
            }
            shape::circle(cr, cx, cy - 0.22 * h, 0.07 * w);
            shape::fillOutlined(cr, bow, bow.darker(0.3), line * 0.6);
            break;
        }
        case Shoe::Star:
            shape::star(cr, cx, cy - 0.18 * h, 0.2 * w, 0.09 * w, 5);
            shape::fillOutlined(cr, palette::yellow, palette::yellow.darker(0.3), line * 0.6);
            break;
        case Shoe::Heart:
            shape::heart(cr, cx, cy - 0.18 * h, 0.36 * w);
            shape::fillOutlined(cr, palette::red, palette::red.darker(0.3), line * 0.6);
            break;
        case Shoe::Boot:
            break;
    }
}

// ---- earrings, hanging from a little gold hook.

enum class Drop { Hoop, Pearl, Heart, Star, Glyph };
// The glyph is read only for Drop::Glyph, and the colour only for the other kinds, which is why
// glyph rows leave the colour empty.
struct EarringLook {
    Drop kind;
    Rgb colour;
    char32_t glyph = 0;
};
const EarringLook kEarringLooks[] = {
    {Drop::Hoop, kGold},           {Drop::Pearl, Rgb::hex(0xFFF8F0)}, {Drop::Heart, palette::pink},
    {Drop::Star, palette::yellow}, {Drop::Glyph, {}, 0x1F48E},  // gem
    {Drop::Glyph, {}, 0x1F352},                                 // cherries
    {Drop::Glyph, {}, 0x1F338},                                 // blossom
    {Drop::Heart, palette::red},   {Drop::Glyph, {}, 0x1F319},  // crescent moon
    {Drop::Glyph, {}, 0x1F353},                                 // strawberry
};

// Hangs downwards from the hook's top at (hx, hy), with s as the scale of the whole piece. The
// largest drawn drop, the hoop, spans 0.28 s to 0.96 s below that point, so hook and drop fit
// within s apart from line thickness.
void earring(cairo_t* cr, double hx, double hy, double s, const EarringLook& look) {
    const double line = s * 0.07;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, line * 1.4);
    kGold.darker(0.15).use(cr);
    // Half a circle, open to the left: from the hanging point round the right side to 0.24 s below
    // it.
    cairo_arc(cr, hx, hy + 0.12 * s, 0.12 * s, -M_PI / 2, M_PI / 2);
    cairo_stroke(cr);
    const double cy = hy + 0.62 * s;
    switch (look.kind) {
        case Drop::Hoop:
            cairo_set_line_width(cr, line * 1.8);
            look.colour.darker(0.1).use(cr);
            // The hook's stroke emptied the path, so this arc starts on its own with no line
            // joining it to the hook.
            cairo_arc(cr, hx, cy, 0.34 * s, 0, 2 * M_PI);
            cairo_stroke(cr);
            break;
        case Drop::Pearl:
            shape::circle(cr, hx, cy - 0.05 * s, 0.26 * s);
            outlined(cr, look.colour, cy - 0.3 * s, cy + 0.2 * s, line);
            shape::shine(cr, hx - 0.08 * s, cy - 0.14 * s, 0.09 * s, 0.06 * s, 0.8);
            break;
        case Drop::Heart:
            shape::heart(cr, hx, cy, 0.62 * s);
            outlined(cr, look.colour, cy - 0.3 * s, cy + 0.3 * s, line);
            break;
        case Drop::Star:
            shape::star(cr, hx, cy, 0.36 * s, 0.16 * s, 5);
            outlined(cr, look.colour, cy - 0.36 * s, cy + 0.3 * s, line);
            break;
        case Drop::Glyph:
            emoji::draw(cr, look.glyph, hx, cy, 0.7 * s);
            break;
    }
}

// ---- hair pieces, on the crown between the ears and over its fringe.

enum class Hair { Curls, Fringe, Bun, Spiky };
// The rainbow flag is read only for curls, where it replaces the colour.
struct HairLook {
    Hair kind;
    Rgb colour;
    bool rainbow = false;
};
const HairLook kHairLooks[] = {
    {Hair::Curls, Rgb::hex(0x8B5A2B)}, {Hair::Fringe, Rgb::hex(0xFFD36E)},
    {Hair::Bun, palette::pink},        {Hair::Spiky, palette::blue},
    {Hair::Curls, Rgb::hex(0xE8553A)}, {Hair::Fringe, Rgb::hex(0x4A3B52)},
    {Hair::Bun, palette::purple},      {Hair::Spiky, palette::green},
    {Hair::Curls, palette::red, true}, {Hair::Fringe, Rgb::hex(0xD9DEE8)},
};
const Rgb kRainbow[] = {palette::red,   palette::orange, palette::yellow,
                        palette::green, palette::blue,   palette::purple};

// Bun and spikes are painted before the cap, so the cap hides their roots. Curls make up the whole
// piece by themselves and return before the cap is drawn.
void hair(cairo_t* cr, const Spot& spot, const HairLook& look) {
    auto p = [&](double dx, double dy) { return spot.pixel(dx, dy); };
    const double line = kR * 0.04;
    const Point top = p(0, -0.8);
    // The cap of hair over the crown.
    auto cap = [&] {
        const Point l = p(-0.74, -0.42), r = p(0.74, -0.42);
        cairo_move_to(cr, l.x, l.y);
        // Runs over the crown from left to right. The fringe then comes back from right to left,
        // which is why its steps count down from r.x and end at the starting point.
        cairo_curve_to(cr, l.x - 0.05 * kR, top.y - 0.25 * kR, r.x + 0.05 * kR, top.y - 0.25 * kR, r.x, r.y);
        // A scalloped fringe along the forehead.
        for (int i = 0; i < 4; ++i) {
            const double x0 = r.x - i * (r.x - l.x) / 4, x1 = r.x - (i + 1) * (r.x - l.x) / 4;
            // Both control points sit 0.2 kR lower than the ends, and such a curve dips three
            // quarters of that, 0.15 kR.
            cairo_curve_to(cr, x0, r.y + 0.2 * kR, x1, r.y + 0.2 * kR, x1, r.y);
        }
        cairo_close_path(cr);
    };
    if (look.kind == Hair::Bun) {
        const Point bun = p(0, -1.02);
        shape::circle(cr, bun.x, bun.y, 0.3 * kR);
        outlined(cr, look.colour, bun.y - 0.3 * kR, bun.y + 0.3 * kR, line);
    }
    if (look.kind == Hair::Spiky)
        for (int i = -2; i <= 2; ++i) {
            const Point base = p(i * 0.28, -0.72);
            cairo_move_to(cr, base.x - 0.16 * kR, base.y);
            // Spikes lean away from the middle and shrink towards the sides: the centre one is
            // 0.42 kR tall and upright, the outermost are 0.30 kR tall and lean 0.16 kR.
            cairo_line_to(cr, base.x + i * 0.08 * kR, base.y - (0.42 - std::abs(i) * 0.06) * kR);
            cairo_line_to(cr, base.x + 0.16 * kR, base.y);
            cairo_close_path(cr);
            outlined(cr, look.colour, base.y - 0.4 * kR, base.y, line);
        }
    if (look.kind == Hair::Curls) {
        for (int i = 0; i <= 8; ++i) {
            // Nine curls from 200 to 340 degrees. With y pointing down these angles run over the
            // top: i = 4 gives 270 degrees and the highest curl, at (0, -0.9).
            const double a = (200 + i * 17.5) * kDeg;
            const Point c = p(0.62 * std::cos(a), -0.5 + 0.4 * std::sin(a));
            shape::circle(cr, c.x, c.y, 0.21 * kR);
            // Six colours for nine curls, so the last three repeat red, orange and yellow.
            const Rgb& colour = look.rainbow ? kRainbow[i % 6] : look.colour;
            outlined(cr, colour, c.y - 0.21 * kR, c.y + 0.21 * kR, line);
        }
        return;
    }
    cap();
    outlined(cr, look.colour, top.y - 0.2 * kR, p(0, -0.3).y, line);
    // A lighter streak of shine across the top.
    shape::shine(cr, top.x - 0.2 * kR, top.y + 0.05 * kR, 0.3 * kR, 0.07 * kR, 0.45);
}

// ---- necklaces: a string of beads or a chain under the chin, with a pendant.

struct NecklaceLook {
    // Also the colour of the chain when chain is set. The rainbow flag replaces it for beads only;
    // a chain ignores that flag.
    Rgb beads;
    bool chain = false;
    bool rainbow = false;
    char32_t pendant = 0;  // an emoji, or 0
    // Read only when pendant is 0; if this is 0 as well, the necklace has no pendant.
    int shape = 0;         // 1 heart, 2 star when no emoji
};
const NecklaceLook kNecklaceLooks[] = {
    {Rgb::hex(0xFFF8F0)},
    {kGold, true, false, 0, 1},
    {palette::pink, false, false, 0, 2},
    {palette::blue, false, false, 0x1F48E},
    {kGold, true, false, 0x1F514},
    {palette::red, false, false, 0x1F41F},
    {palette::green, false, false, 0x1F340},
    {palette::purple, false, false, 0x1F319},
    {palette::red, false, true},
    {kGold, true, false, 0x1F380},
};

// Beads or chain follow the same curve, so the pendant hangs from its lowest point whichever is
// drawn. It is painted last and lies over the string.
void necklace(cairo_t* cr, const Spot& spot, const NecklaceLook& look) {
    auto at = [&](double t) {
        // A parabola for t from 0 to 1, left to right: dy is 0.62 at both ends, 0.95 at t = 0.25
        // and 1.06 in the middle.
        const double dx = -0.6 + 1.2 * t, dy = 0.62 + 0.44 * (1 - (2 * t - 1) * (2 * t - 1));
        return spot.pixel(dx, dy);
    };
    const double bead = 0.075 * kR;
    if (look.chain) {
        cairo_set_line_width(cr, bead * 0.7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        look.beads.darker(0.15).use(cr);
        // Forty short straight pieces stand in for the curve; only the first point starts the
        // path, the rest extend it.
        for (int i = 0; i <= 40; ++i) {
            const Point q = at(i / 40.0);
            i ? cairo_line_to(cr, q.x, q.y) : cairo_move_to(cr, q.x, q.y);
        }
        cairo_stroke(cr);
    } else {
        // Seventeen beads, an even number of steps, so that one sits exactly at the middle where
        // the pendant hangs.
        for (int i = 0; i <= 16; ++i) {
            const Point q = at(i / 16.0);
            shape::circle(cr, q.x, q.y, bead);
            const Rgb& colour = look.rainbow ? kRainbow[i % 6] : look.beads;
            outlined(cr, colour, q.y - bead, q.y + bead, bead * 0.3);
        }
    }
    const Point low = at(0.5);
    const double s = 0.34 * kR;
    // An emoji wins over a drawn shape. The shapes are centred half their size below the low
    // point, so their upper part starts near the string.
    if (look.pendant) {
        emoji::draw(cr, look.pendant, low.x, low.y + 0.55 * s, s);
    } else if (look.shape == 1) {
        shape::heart(cr, low.x, low.y + 0.5 * s, s);
        outlined(cr, palette::red, low.y, low.y + s, bead * 0.4);
    } else if (look.shape == 2) {
        shape::star(cr, low.x, low.y + 0.5 * s, 0.55 * s, 0.25 * s, 5);
        outlined(cr, palette::yellow, low.y, low.y + s, bead * 0.4);
    }
}

// ---- dresses: a bodice on the chest and a flared skirt to just above the paws.

enum class Pattern { Plain, Dots, Stripes, Stars, Hearts, Rainbow };
enum class Back { None, Cape, Wings, Petticoat };
// The trim colours the pattern as well as the sash and bow, except that the rainbow pattern brings
// its own colours. backColour matters only when back is not None.
struct DressLook {
    Rgb colour;
    Pattern pattern;
    Rgb trim;
    Back back = Back::None;
    Rgb backColour{};
};
const DressLook kDressLooks[] = {
    {palette::red, Pattern::Dots, palette::white},
    {palette::blue, Pattern::Stripes, palette::white},
    {palette::pink, Pattern::Stars, palette::yellow, Back::Cape, palette::purple},
    {palette::purple, Pattern::Plain, palette::white, Back::Wings, Rgb::hex(0xBDE8FF)},
    {palette::yellow, Pattern::Hearts, palette::orange, Back::Petticoat, palette::white},
    {palette::red, Pattern::Stars, palette::yellow, Back::Cape, palette::blue},
    {palette::green, Pattern::Dots, palette::yellow, Back::Wings, Rgb::hex(0xFFC9E3)},
    {palette::white, Pattern::Hearts, palette::pink, Back::Wings, palette::white},
    {Rgb::hex(0xFFD43B), Pattern::Dots, palette::white},
    {palette::teal, Pattern::Hearts, palette::white},
    {palette::orange, Pattern::Stars, palette::white},
    {palette::white, Pattern::Rainbow, palette::purple},
};

// Only builds the outline, from the left shoulder down, along the hem and up the right side to the
// neckline. Painting or clipping uses the path up, so dress calls this anew for each of its three
// uses.
void dressPath(cairo_t* cr, const Spot& spot) {
    auto p = [&](double dx, double dy) { return spot.pixel(dx, dy); };
    const Point ls = p(-0.62, 0.74), lw = p(-0.6, 1.45), lh = p(-1.22, 2.44);
    const Point rs = p(0.62, 0.74), rw = p(0.6, 1.45), rh = p(1.22, 2.44);
    const Point neck = p(0, 0.9);
    cairo_move_to(cr, ls.x, ls.y);
    cairo_curve_to(cr, ls.x - 0.08 * kR, ls.y + 0.3 * kR, lw.x, lw.y - 0.2 * kR, lw.x, lw.y);
    cairo_curve_to(cr, lw.x - 0.3 * kR, lw.y + 0.4 * kR, lh.x, lh.y - 0.4 * kR, lh.x, lh.y);
    // A wavy hem.
    for (int i = 0; i < 6; ++i) {
        // Six waves between the hem's corners. They reach about 0.12 kR below the corners, so the
        // skirt is a little longer than its corner points suggest.
        const double x0 = lh.x + i * (rh.x - lh.x) / 6, x1 = lh.x + (i + 1) * (rh.x - lh.x) / 6;
        cairo_curve_to(cr, x0, lh.y + 0.16 * kR, x1, lh.y + 0.16 * kR, x1, lh.y);
    }
    cairo_curve_to(cr, rh.x, rh.y - 0.4 * kR, rw.x + 0.3 * kR, rw.y + 0.4 * kR, rw.x, rw.y);
    cairo_curve_to(cr, rw.x, rw.y - 0.2 * kR, rs.x + 0.08 * kR, rs.y + 0.3 * kR, rs.x, rs.y);
    // The neckline dips because its control points lie at neck.y, below the shoulders; the curve
    // itself stops short of that depth.
    cairo_curve_to(cr, rs.x - 0.2 * kR, neck.y, ls.x + 0.2 * kR, neck.y, ls.x, ls.y);
    cairo_close_path(cr);
}

// Paints over the skirt's edges without regard to the outline. The caller must clip to the dress
// first, or the marks spill onto the rest of the canvas.
void pattern(cairo_t* cr, const Spot& spot, const DressLook& look) {
    auto p = [&](double dx, double dy) { return spot.pixel(dx, dy); };
    const double line = kR * 0.02;
    switch (look.pattern) {
        case Pattern::Plain:
            break;
        case Pattern::Dots:
            for (double dy = 0.9; dy < 2.5; dy += 0.32)
                for (double dx = -1.3; dx < 1.3; dx += 0.34) {
                    // Shifts alternate rows by half a column: dy of 0.9, 1.22 and 1.54 give 9, 12
                    // and 15, so the first and third rows move by 0.17 and the second does not.
                    const Point q = p(dx + (static_cast<int>(dy * 10) % 2 ? 0.17 : 0), dy);
                    shape::circle(cr, q.x, q.y, 0.07 * kR);
                    shape::fillOutlined(cr, look.trim, look.trim, 0);
                }
            break;
        case Pattern::Stripes:
        case Pattern::Rainbow:
            for (int i = 0; i < 8; ++i) {
                // The eight bands start at 1.62, below the sash that ends near 1.54, so the bodice
                // stays plain. In the rainbow the last two bands repeat red and orange.
                const Point q = p(-1.4, 1.62 + i * 0.12);
                cairo_rectangle(cr, q.x, q.y, 2.8 * kR, 0.06 * kR);
                (look.pattern == Pattern::Rainbow ? kRainbow[i % 6] : look.trim).use(cr);
                cairo_fill(cr);
            }
            break;
        case Pattern::Stars:
        case Pattern::Hearts:
            for (double dy = 1.0; dy < 2.5; dy += 0.42)
                for (double dx = -1.2; dx < 1.3; dx += 0.44) {
                    const Point q = p(dx + (static_cast<int>(dy * 10) % 2 ? 0.22 : 0), dy);
                    if (look.pattern == Pattern::Stars)
                        shape::star(cr, q.x, q.y, 0.12 * kR, 0.05 * kR, 5);
                    else
                        shape::heart(cr, q.x, q.y, 0.2 * kR);
                    shape::fillOutlined(cr, look.trim, look.trim.darker(0.2), line);
                }
            break;
    }
}

// Layers the body, the clipped pattern, the outline, then the sash and bow. The outline waits
// until after the pattern, which would otherwise cover the inner half of the line.
void dress(cairo_t* cr, const Spot& spot, const DressLook& look) {
    auto p = [&](double dx, double dy) { return spot.pixel(dx, dy); };
    const double line = kR * 0.04;
    dressPath(cr, spot);
    outlined(cr, look.colour, p(0, 0.7).y, p(0, 2.5).y, 0);
    // Cairo can only narrow a clip, so the restore is what opens it again. Without it the outer
    // half of the outline and the ends of the sash would be cut off.
    cairo_save(cr);
    dressPath(cr, spot);
    cairo_clip(cr);
    pattern(cr, spot, look);
    cairo_restore(cr);
    dressPath(cr, spot);
    look.colour.darker(0.35).use(cr);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // A sash at the waist, tied in a bow.
    const Point wl = p(-0.66, 1.38);
    // The sash is centred by its numbers: it starts at -0.66 and is 1.32 kR wide, and its middle
    // height, 1.46, is where the bow sits.
    shape::roundedRect(cr, wl.x, wl.y, 1.32 * kR, 0.16 * kR, 0.05 * kR);
    shape::fillOutlined(cr, look.trim, look.trim.darker(0.3), line * 0.6);
    const Point bow = p(0, 1.46);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, bow.x, bow.y);
        cairo_line_to(cr, bow.x + side * 0.26 * kR, bow.y - 0.14 * kR);
        cairo_line_to(cr, bow.x + side * 0.26 * kR, bow.y + 0.14 * kR);
        cairo_close_path(cr);
        shape::fillOutlined(cr, look.trim, look.trim.darker(0.3), line * 0.6);
    }
    shape::circle(cr, bow.x, bow.y, 0.07 * kR);
    shape::fillOutlined(cr, look.trim, look.trim.darker(0.3), line * 0.6);
}

// Paints what belongs behind the dress, so it must come before dress when both share a canvas. A
// look without a back leaves the canvas as it was.
void back(cairo_t* cr, const Spot& spot, const DressLook& look) {
    auto p = [&](double dx, double dy) { return spot.pixel(dx, dy); };
    const double line = kR * 0.04;
    const Rgb& c = look.backColour;
    switch (look.back) {
        case Back::Cape: {
            // Starts just outside the dress's shoulders and ends at 1.72 against the skirt's 1.22,
            // and lower than its hem, so a rim of cape shows around the dress.
            const Point ls = p(-0.7, 0.72), rs = p(0.7, 0.72), lb = p(-1.72, 2.74), rb = p(1.72, 2.74);
            cairo_move_to(cr, ls.x, ls.y);
            cairo_curve_to(cr, ls.x - 0.5 * kR, ls.y + 0.8 * kR, lb.x, lb.y - 0.8 * kR, lb.x, lb.y);
            cairo_curve_to(cr, lb.x + 0.8 * kR, lb.y + 0.1 * kR, rb.x - 0.8 * kR, rb.y + 0.1 * kR, rb.x,
                           rb.y);
            cairo_curve_to(cr, rb.x, rb.y - 0.8 * kR, rs.x + 0.5 * kR, rs.y + 0.8 * kR, rs.x, rs.y);
            cairo_close_path(cr);
            outlined(cr, c, ls.y, lb.y, line);
            break;
        }
        case Back::Wings:
            for (double side : {-1.0, 1.0})
                for (int part = 0; part < 2; ++part) {
                    // Both wings on a side grow from one root. Part 0 is the upper wing, with its
                    // tip at 0.42, and part 1 the lower, with its tip at 2.2; the sign that
                    // depends on part flips the curves so one arches up and the other down.
                    const Point root = p(side * 0.4, 1.2);
                    const Point tip = part ? p(side * 1.62, 2.2) : p(side * 1.74, 0.42);
                    const double bulge = part ? 0.3 : 0.45;
                    cairo_move_to(cr, root.x, root.y);
                    cairo_curve_to(cr, root.x + side * 0.3 * kR, root.y - (part ? -1 : 1) * 1.0 * kR, tip.x,
                                   tip.y - (part ? -1 : 1) * bulge * kR, tip.x, tip.y);
                    cairo_curve_to(cr, tip.x - side * 0.2 * kR, tip.y + (part ? -1 : 1) * 0.5 * kR,
                                   root.x + side * 0.5 * kR, root.y + (part ? -1 : 1) * 0.2 * kR, root.x,
                                   root.y);
                    cairo_close_path(cr);
                    // The fill is partly see-through, so the upper wing shows faintly where the
                    // lower one overlaps it.
                    shape::fillOutlined(cr, c.withAlpha(0.85), c.darker(0.35), line);
                }
            break;
        case Back::Petticoat: {
            // Wider than the skirt, 1.66 against 1.22, and slightly lower, so its nine scallops
            // peep out below the dress. Its top, at 1.4, falls behind the sash.
            const Point l = p(-1.66, 2.56), r = p(1.66, 2.56), top = p(0, 1.4);
            cairo_move_to(cr, top.x - 0.6 * kR, top.y);
            cairo_curve_to(cr, l.x + 0.2 * kR, top.y + 0.3 * kR, l.x, l.y - 0.5 * kR, l.x, l.y);
            for (int i = 0; i < 9; ++i) {
                const double x0 = l.x + i * (r.x - l.x) / 9, x1 = l.x + (i + 1) * (r.x - l.x) / 9;
                cairo_curve_to(cr, x0, l.y + 0.2 * kR, x1, l.y + 0.2 * kR, x1, l.y);
            }
            cairo_curve_to(cr, r.x, r.y - 0.5 * kR, r.x - 0.2 * kR, top.y + 0.3 * kR, top.x + 0.6 * kR,
                           top.y);
            cairo_close_path(cr);
            shape::fillOutlined(cr, c, look.colour.darker(0.2), line);
            break;
        }
        case Back::None:
            break;
    }
}

// Paints `item` scaled to fit a box of `size` centred on (cx, cy).
void fitted(cairo_t* cr, const Canvas& item, double cx, double cy, double size) {
    // The smaller ratio keeps the proportions and lets the longer side fill the box: a 200 by 100
    // item in a box of 50 gets k = 0.25 and is painted 50 by 25.
    const double k = std::min(size / item.width(), size / item.height());
    cairo_save(cr);
    // The offset comes before the scale, so it counts in canvas units and uses the item's size
    // after scaling.
    cairo_translate(cr, cx - item.width() * k / 2, cy - item.height() * k / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, item.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Fractions of the spot's size are cut off, not rounded, since a canvas is made in whole pixels.
Canvas spotCanvas(const Spot& spot) {
    return Canvas(static_cast<int>(spot.w), static_cast<int>(spot.h));
}

}  // namespace

Canvas shoesWorn(int n) {
    Canvas c = spotCanvas(kShoes);
    const ShoeLook& look = pick(kShoeLooks, n);
    // The hind feet first, turned a little outwards as the paws are; then the front paws.
    for (double side : {-1.0, 1.0}) {
        const Point at = kShoes.pixel(side * cat::kHindFootDx, cat::kFeetDy);
        cairo_save(c.cr());
        // Moving the origin to the foot makes the rotation turn the shoe about its own centre
        // instead of the canvas corner. The mirrored sign turns left and right opposite ways.
        cairo_translate(c.cr(), at.x, at.y);
        cairo_rotate(c.cr(), side * 14 * kDeg);
        shoe(c.cr(), 0, 0, 0.66 * kR, look);
        cairo_restore(c.cr());
    }
    for (double side : {-1.0, 1.0}) {
        const Point at = kShoes.pixel(side * cat::kFrontPawDx, cat::kFeetDy);
        shoe(c.cr(), at.x, at.y, 0.68 * kR, look);
    }
    return c;
}

Canvas shoeIcon(int n) {
    // A pair on two furry legs, so the shoes read as something worn on the feet.
    Canvas c(kIcon, kIcon);
    cairo_t* cr = c.cr();
    const cat::Colours& fur = cat::colours(1);
    for (double side : {-1.0, 1.0}) {
        const double cx = kIcon / 2.0 + side * kIcon * 0.22;
        // The leg ends at 0.68 of the icon's height, and the shoe centred at 0.7 is painted over
        // that end.
        shape::roundedRect(cr, cx - kIcon * 0.12, kIcon * 0.22, kIcon * 0.24, kIcon * 0.46, kIcon * 0.1);
        shape::fillOutlined(cr, fur.fur, fur.line, 2);
        shoe(cr, cx, kIcon * 0.7, kIcon * 0.46, pick(kShoeLooks, n));
    }
    return c;
}

// Both earrings share one canvas, mirrored about the spot's origin, so the pair is placed as a
// single picture.
Canvas earringsWorn(int n) {
    Canvas c = spotCanvas(kEarrings);
    for (double side : {-1.0, 1.0}) {
        const Point hook = kEarrings.pixel(side * kEarringDx, kEarringDy);
        earring(c.cr(), hook.x, hook.y, 0.62 * kR, pick(kEarringLooks, n));
    }
    return c;
}

Canvas earringIcon(int n) {
    Canvas c(kIcon, kIcon);
    // Starting a tenth of the way down at 0.8 of the side, the hoop ends near 87 in an icon of
    // 100.
    earring(c.cr(), kIcon / 2.0, kIcon * 0.1, kIcon * 0.8, pick(kEarringLooks, n));
    return c;
}

Canvas hairWorn(int n) {
    Canvas c = spotCanvas(kHair);
    hair(c.cr(), kHair, pick(kHairLooks, n));
    return c;
}

Canvas hairOnHead(int n) {
    const double side = 2.6 * kR;
    // The head sits below the canvas's middle: 1.5 kR lies above its centre and 1.1 kR below,
    // which leaves room for buns and spikes.
    const Point middle{side / 2, 1.5 * kR};
    Canvas c(static_cast<int>(side), static_cast<int>(side));
    cat::portrait(c.cr(), middle, kR, cat::colours(1));
    const Canvas piece = hairWorn(n);
    // The hair is placed by its canvas's centre, 0.74 kR above the head's, and goes on after the
    // portrait so that it covers the crown.
    cairo_set_source_surface(c.cr(), piece.surface(), middle.x - piece.width() / 2.0,
                             middle.y - 0.74 * kR - piece.height() / 2.0);
    cairo_paint(c.cr());
    return c;
}

Canvas headwearWorn(int n) {
    static constexpr char32_t kHats[] = {0x1F451, 0x1F3A9, 0x1F452, 0x1F9E2,
                                         0x1F380, 0x1F393, 0x1F33A, 0x1F31F};
    Canvas c = spotCanvas(kHeadwear);
    const char32_t hat = pick(kHats, n);
    // Hats sit on the crown; the bow and the flower a little to one side, the star above.
    const double turn = hat == 0x1F380 || hat == 0x1F33A ? -12 : 0;
    emoji::draw(c.cr(), hat, kHeadwear.w / 2, kHeadwear.h * 0.52, kHeadwear.w * 0.86, turn);
    return c;
}

Canvas necklaceWorn(int n) {
    Canvas c = spotCanvas(kNecklace);
    necklace(c.cr(), kNecklace, pick(kNecklaceLooks, n));
    return c;
}

// Holds the front only. A cape, wings or petticoat comes from dressBack on a canvas of its own,
// with the size of a different spot.
Canvas dressWorn(int n) {
    Canvas c = spotCanvas(kDress);
    dress(c.cr(), kDress, pick(kDressLooks, n));
    return c;
}

// Lets a caller tell whether dressBack would paint something; for a look without a back it returns
// an empty canvas.
bool hasBack(int n) {
    return pick(kDressLooks, n).back != Back::None;
}

Canvas dressBack(int n) {
    Canvas c = spotCanvas(kDressBack);
    back(c.cr(), kDressBack, pick(kDressLooks, n));
    return c;
}

// Both layers are placed through kDressBack, not kDress, so they share one origin and line up. The
// back goes first, so the dress covers its middle.
Canvas dressWhole(int n) {
    Canvas c = spotCanvas(kDressBack);
    back(c.cr(), kDressBack, pick(kDressLooks, n));
    dress(c.cr(), kDressBack, pick(kDressLooks, n));
    return c;
}

Canvas toyWorn(int n) {
    static constexpr char32_t kToys[] = {0x1F9F6, 0x1F41F, 0x1F9F8, 0x1F388, 0x26BD,
                                         0x1F36D, 0x1FA84, 0x1F401, 0x1FA81, 0x1F381};
    Canvas c = spotCanvas(kToy);
    emoji::draw(c.cr(), pick(kToys, n), kToy.w / 2, kToy.h / 2, kToy.w * 0.8);
    return c;
}

Canvas noneSign(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    // For a size of 100 the ring has a radius of 36 and a stroke of 9, so it ends 40.5 from the
    // middle, inside the canvas.
    const double r = size * 0.36, m = size / 2.0;
    shape::circle(cr, m, m, r);
    shape::fillOutlined(cr, palette::white.withAlpha(0.9), palette::red, size * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, size * 0.09);
    palette::red.use(cr);
    // The slash ends 0.7 r away on both axes, which is about 0.99 r along the diagonal, so it runs
    // into the ring's own stroke.
    cairo_move_to(cr, m - r * 0.7, m + r * 0.7);
    cairo_line_to(cr, m + r * 0.7, m - r * 0.7);
    cairo_stroke(cr);
    return c;
}

Canvas icon(const Canvas& item) {
    Canvas c(kIcon, kIcon);
    cairo_t* cr = c.cr();
    shape::roundedRect(cr, 3, 3, kIcon - 6, kIcon - 6, 18);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0xFFC2DD), 3);
    // Leaves 7 units on every side, while the frame's stroke reaches only 4.5 inwards, so the item
    // does not touch it.
    fitted(cr, item, kIcon / 2.0, kIcon / 2.0, kIcon - 14);
    return c;
}

Canvas tool(const Canvas& item) {
    Canvas c(kTool, kTool);
    cairo_t* cr = c.cr();
    // The 4 units of inset leave room for the outer half of the 5-unit stroke, which would
    // otherwise be cut at the canvas's edge.
    shape::circle(cr, kTool / 2.0, kTool / 2.0, kTool / 2.0 - 4);
    shape::fillOutlined(cr, Rgb::hex(0xFFF0F6), palette::pink, 5);
    fitted(cr, item, kTool / 2.0, kTool / 2.0, kTool * 0.7);
    return c;
}

Canvas glyph(char32_t codepoint, int size) {
    Canvas c(size, size);
    emoji::draw(c.cr(), codepoint, size / 2.0, size / 2.0, size * 0.92);
    return c;
}

}  // namespace assetgen::dress::art
