/*
 * Paints a cartoon cat, whole or in close-up, from cairo paths that are filled, marked inside a
 * clip and then outlined. The seated cat is measured in radii of its head: sitting() turns a
 * height into that radius and paints tail, body, head and eyes from back to front, so that later
 * parts hide the joins of earlier ones. The path helpers only add to the current path, which must
 * be empty beforehand; the painters and silhouette() share them. The coat in Colours decides the
 * markings. bigEar() and bigPaw() have shapes of their own, partly in fixed pixels.
 */
#include "paint/Cat.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "paint/Gradient.h"
#include "paint/Shapes.h"

namespace assetgen::cat {

namespace {

// The members are set by position, so a row must follow their order in Colours. A row's place is
// the cat's number less one, and colours() checks against kCats, not the length of this table, so
// the two have to grow together.
const Colours kColours[] = {
    {Rgb::hex(0xFFB45E),
     Rgb::hex(0xEE8A3C),
     Rgb::hex(0xFFF1DE),
     Rgb::hex(0xFFB3C1),
     Rgb::hex(0xFF8A9B),
     Rgb::hex(0xB8652A),
     Rgb::hex(0xFFD6A0),
     {},
     Rgb::hex(0x6CCB5F),
     Coat::Tabby},
    {Rgb::hex(0xB9C6DA),
     Rgb::hex(0x8D9CB8),
     Rgb::hex(0xF1F4FA),
     Rgb::hex(0xFFB8CB),
     Rgb::hex(0xF7879E),
     Rgb::hex(0x6A7896),
     Rgb::hex(0xF7F9FD),
     {},
     Rgb::hex(0x5AAEF0),
     Coat::Socks},
    {Rgb::hex(0xFFFCF7), Rgb::hex(0xF5A95B), Rgb::hex(0xFFFFFF), Rgb::hex(0xFFB3C6), Rgb::hex(0xFF8FA5),
     Rgb::hex(0xB49A86), Rgb::hex(0xFFFFFF), Rgb::hex(0x9AA3B5), Rgb::hex(0xF2A93B), Coat::Patches},
};

using Path = std::function<void()>;

// Paints `paint` clipped to the shape `path` draws.
void clipped(cairo_t* cr, const Path& path, const Path& paint) {
    // cairo_clip uses up the path, so `paint` starts with an empty one. A clip can only shrink
    // within a saved state; the restore is what lifts it again. Leftover segments in the current
    // path on entry would become part of the clip.
    cairo_save(cr);
    path();
    cairo_clip(cr);
    paint();
    cairo_restore(cr);
}

void fillWith(cairo_t* cr, const Rgb& colour) {
    colour.use(cr);
    cairo_fill(cr);
}

// Lays the path afresh because the fill or clip before it used it up. The stroke is centred on the
// edge and goes on after the markings, so it covers the line where the clip cut them.
void outline(cairo_t* cr, const Path& path, const Rgb& line, double width) {
    path();
    line.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A stripe of the tabby coat: a wedge from an edge of the fur pointing inwards.
void wedge(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    // (nx, ny) is half the width at right angles to the stripe: from (0, 0) to (10, 0) with width
    // 4 it is (0, 2), so the wedge starts at (0, 2), narrows to the point (10, 0) and returns to
    // (0, -2). The two ends must differ, as len is a divisor. Nothing is filled here, which lets a
    // caller gather several stripes into one fill.
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    cairo_move_to(cr, x0 + nx, y0 + ny);
    cairo_curve_to(cr, x0 + dx * 0.5 + nx * 0.8, y0 + dy * 0.5 + ny * 0.8, x1 + nx * 0.2, y1 + ny * 0.2, x1,
                   y1);
    cairo_curve_to(cr, x1 - nx * 0.2, y1 - ny * 0.2, x0 + dx * 0.5 - nx * 0.8, y0 + dy * 0.5 - ny * 0.8,
                   x0 - nx, y0 - ny);
    cairo_close_path(cr);
}

// An ear of the head: a rounded triangle standing on the head's top, tip leaning out.
struct EarCorners {
    Point outer, inner, tip;
};

// `side` is -1 or 1 and mirrors the ear. For m at (0, 0), r = 100 and side 1 the corners are (98,
// -20), (20, -78) and the tip (90, -120).
EarCorners earCorners(Point m, double r, double side) {
    return {{m.x + side * 0.98 * r, m.y - 0.2 * r},
            {m.x + side * 0.2 * r, m.y - 0.78 * r},
            {m.x + side * 0.9 * r, m.y - 1.2 * r}};
}

void earPath(cairo_t* cr, const EarCorners& e, double side, double r, double k) {
    // k shrinks the ear towards the mean of its corners, control points included, so the hollow
    // keeps the ear's shape. For that same ear the mean is (69.3, -72.7), and k = 0.58 moves the
    // tip from (90, -120) to about (81.3, -100.1).
    const double mx = (e.outer.x + e.inner.x + e.tip.x) / 3, my = (e.outer.y + e.inner.y + e.tip.y) / 3;
    auto px = [&](double x) { return mx + (x - mx) * k; };
    auto py = [&](double y) { return my + (y - my) * k; };
    cairo_move_to(cr, px(e.outer.x), py(e.outer.y));
    cairo_curve_to(cr, px(e.outer.x + side * r * 0.04), py(e.outer.y - r * 0.5),
                   px(e.tip.x + side * r * 0.06), py(e.tip.y + r * 0.14), px(e.tip.x), py(e.tip.y));
    cairo_curve_to(cr, px(e.tip.x - side * r * 0.12), py(e.tip.y + r * 0.02), px(e.inner.x + side * r * 0.22),
                   py(e.inner.y - r * 0.22), px(e.inner.x), py(e.inner.y));
    cairo_close_path(cr);
}

void headPath(cairo_t* cr, Point m, double r) {
    // The right half, top to chin, as curve segments in head radii: the crown, the temple, a
    // ruff of cheek fluff and the jaw. The left half is the same mirrored, run backwards.
    struct Segment {
        Point c1, c2, end;
    };
    static constexpr Point kTop{0, -0.8};
    static constexpr Segment kRight[] = {
        {{0.74, -0.82}, {1.04, -0.42}, {1.04, 0.04}}, {{1.1, 0.14}, {1.16, 0.22}, {1.18, 0.26}},
        {{1.08, 0.28}, {1.02, 0.3}, {0.98, 0.32}},    {{1.04, 0.4}, {1.06, 0.46}, {1.06, 0.5}},
        {{0.96, 0.52}, {0.9, 0.54}, {0.86, 0.56}},    {{0.66, 0.78}, {0.36, 0.82}, {0, 0.82}},
    };
    constexpr int kCount = sizeof kRight / sizeof kRight[0];
    auto at = [&](Point p, double side) { return Point{m.x + side * p.x * r, m.y + p.y * r}; };
    auto curve = [&](Point a, Point b, Point c) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y); };
    const Point top = at(kTop, 1);
    cairo_move_to(cr, top.x, top.y);
    for (const Segment& s : kRight) curve(at(s.c1, 1), at(s.c2, 1), at(s.end, 1));
    // A cubic run backwards has its control points swapped and ends where it used to start. For i
    // = 5 the curve leaves the chin, takes c2 (-0.36, 0.82) then c1 (-0.66, 0.78), and ends at
    // (-0.86, 0.56), the mirrored end of segment 4; for i = 0 it ends at kTop.
    for (int i = kCount - 1; i >= 0; --i)
        curve(at(kRight[i].c2, -1), at(kRight[i].c1, -1), at(i ? kRight[i - 1].end : kTop, -1));
    cairo_close_path(cr);
}

void torsoPath(cairo_t* cr, Point h, double r) {
    // The straight top edge, 0.5 r below the head's middle, lies inside the head, whose chin
    // reaches 0.82 r. body() outlines that edge as well, so the head has to be painted later to
    // hide it.
    const double base = h.y + kBaseDy * r;
    cairo_move_to(cr, h.x - 0.56 * r, h.y + 0.5 * r);
    cairo_curve_to(cr, h.x - 0.82 * r, h.y + 1.1 * r, h.x - 0.98 * r, base - 0.95 * r, h.x - 0.9 * r,
                   base - 0.3 * r);
    cairo_curve_to(cr, h.x - 0.86 * r, base - 0.06 * r, h.x - 0.72 * r, base, h.x - 0.56 * r, base);
    cairo_line_to(cr, h.x + 0.56 * r, base);
    cairo_curve_to(cr, h.x + 0.72 * r, base, h.x + 0.86 * r, base - 0.06 * r, h.x + 0.9 * r, base - 0.3 * r);
    cairo_curve_to(cr, h.x + 0.98 * r, base - 0.95 * r, h.x + 0.82 * r, h.y + 1.1 * r, h.x + 0.56 * r,
                   h.y + 0.5 * r);
    cairo_close_path(cr);
}

constexpr double kHaunchRx = 0.5, kHaunchRy = 0.58;

Point haunchMiddle(Point h, double r, double side) {
    // The middle is 0.55 r above the base and the half height is 0.58 r, so a haunch dips 0.03 r
    // below the base line. body() repeats the 0.58 in its shading.
    return {h.x + side * 0.9 * r, h.y + (kBaseDy - 0.55) * r};
}

}  // namespace

const Colours& colours(int number) {
    // Out-of-range numbers, such as 0, fall back to the first cat instead of reading outside the
    // table.
    return kColours[(number >= 1 && number <= kCats) ? number - 1 : 0];
}

// Ears come first so the skull covers their feet, then fur, markings, outline, muzzle, nose, mouth
// and whiskers. The eyes are left to portrait(). Line cap, width and colour are changed without
// being restored.
void head(cairo_t* cr, Point m, double r, const Colours& c, Mouth mouthShape) {
    const double line = r * 0.045;
    for (double side : {-1.0, 1.0}) {
        const EarCorners e = earCorners(m, r, side);
        // The patched cat's left ear is ginger, as the patch over that side of its head.
        const Rgb fur = (c.coat == Coat::Patches && side < 0) ? c.marking : c.fur;
        earPath(cr, e, side, r, 1.0);
        shape::fillSoft(cr, fur, e.tip.y, e.outer.y, 0);
        earPath(cr, e, side, r, 1.0);
        c.line.use(cr);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        earPath(cr, e, side, r, 0.58);
        Gradient::linear(0, e.tip.y, 0, e.outer.y)
            .stop(0, c.innerEar.lighter(0.25))
            .stop(1, c.innerEar)
            .fill(cr);
        // Tufts of white fur in the hollow of the ear.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, r * 0.025);
        palette::white.withAlpha(0.9).use(cr);
        const Point base{(e.outer.x + e.inner.x) / 2, (e.outer.y + e.inner.y) / 2};
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, base.x + i * side * r * 0.08, base.y + i * r * 0.04);
            cairo_line_to(cr, base.x + side * r * (0.02 + i * 0.04),
                          base.y - r * (0.24 - std::abs(i) * 0.05));
        }
        cairo_stroke(cr);
    }

    auto path = [&] { headPath(cr, m, r); };
    path();
    shape::fillSoft(cr, c.fur, m.y - 0.8 * r, m.y + 0.8 * r, 0);
    // Stripes start outside the edge, at 1.2 r where the cheek reaches 1.18 r and at 0.86 r above
    // the middle where the crown is at 0.8 r, and patches overhang it; the clip trims them flush.
    clipped(cr, path, [&] {
        switch (c.coat) {
            case Coat::Tabby:
            case Coat::Socks:
                c.marking.use(cr);
                for (int i = -1; i <= 1; ++i)
                    wedge(cr, m.x + i * r * 0.24, m.y - 0.86 * r, m.x + i * r * 0.2,
                          m.y - r * (i ? 0.5 : 0.38), r * 0.13);
                for (double side : {-1.0, 1.0})
                    for (int i = 0; i < 2; ++i)
                        wedge(cr, m.x + side * 1.2 * r, m.y + r * (0.02 + i * 0.2), m.x + side * 0.8 * r,
                              m.y + r * (0.1 + i * 0.16), r * 0.11);
                // The stripes are filled before the blaze is laid; otherwise its outline would
                // join their path and take the marking colour.
                cairo_fill(cr);
                if (c.coat == Coat::Socks) {
                    // A white blaze from the muzzle up between the eyes.
                    cairo_move_to(cr, m.x - 0.2 * r, m.y + 0.3 * r);
                    cairo_curve_to(cr, m.x - 0.12 * r, m.y - 0.05 * r, m.x - 0.05 * r, m.y - 0.3 * r, m.x,
                                   m.y - 0.36 * r);
                    cairo_curve_to(cr, m.x + 0.05 * r, m.y - 0.3 * r, m.x + 0.12 * r, m.y - 0.05 * r,
                                   m.x + 0.2 * r, m.y + 0.3 * r);
                    cairo_close_path(cr);
                    fillWith(cr, c.belly);
                }
                break;
            case Coat::Patches:
                shape::ellipse(cr, m.x - 0.78 * r, m.y - 0.5 * r, 0.62 * r, 0.5 * r);
                fillWith(cr, c.marking);
                shape::ellipse(cr, m.x + 0.95 * r, m.y + 0.3 * r, 0.3 * r, 0.36 * r);
                fillWith(cr, c.patch);
                break;
        }
    });
    outline(cr, path, c.line, line);

    // Muzzle: two round whisker pads and a chin.
    c.belly.use(cr);
    for (double side : {-1.0, 1.0}) shape::circle(cr, m.x + side * 0.17 * r, m.y + 0.44 * r, 0.25 * r);
    cairo_fill(cr);
    shape::ellipse(cr, m.x, m.y + 0.62 * r, 0.16 * r, 0.12 * r);
    fillWith(cr, c.belly);
    for (double side : {-1.0, 1.0}) {
        shape::ellipse(cr, m.x + side * 0.7 * r, m.y + 0.32 * r, 0.17 * r, 0.1 * r);
        fillWith(cr, Rgb::hex(0xFF8FA8, 0.45));
    }

    // Nose, mouth and whiskers.
    cairo_move_to(cr, m.x - 0.11 * r, m.y + 0.25 * r);
    cairo_curve_to(cr, m.x - 0.11 * r, m.y + 0.19 * r, m.x + 0.11 * r, m.y + 0.19 * r, m.x + 0.11 * r,
                   m.y + 0.25 * r);
    cairo_curve_to(cr, m.x + 0.11 * r, m.y + 0.3 * r, m.x + 0.03 * r, m.y + 0.36 * r, m.x, m.y + 0.36 * r);
    cairo_curve_to(cr, m.x - 0.03 * r, m.y + 0.36 * r, m.x - 0.11 * r, m.y + 0.3 * r, m.x - 0.11 * r,
                   m.y + 0.25 * r);
    cairo_close_path(cr);
    shape::fillOutlined(cr, c.nose, c.nose.darker(0.3), r * 0.02);
    shape::shine(cr, m.x - 0.03 * r, m.y + 0.23 * r, 0.04 * r, 0.025 * r, 0.8);
    // The nose ends in a point 0.36 r below the middle, the height at which mouth() starts its
    // line; moving one without the other breaks the join.
    mouth(cr, m, r, mouthShape);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.016);
    palette::ink.withAlpha(0.45).use(cr);
    for (double side : {-1.0, 1.0})
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, m.x + side * 0.46 * r, m.y + r * (0.4 + i * 0.06));
            cairo_curve_to(cr, m.x + side * 0.7 * r, m.y + r * (0.36 + i * 0.09), m.x + side * 0.9 * r,
                           m.y + r * (0.36 + i * 0.12), m.x + side * 1.04 * r, m.y + r * (0.38 + i * 0.15));
        }
    cairo_stroke(cr);
}

// h is the head's middle, not the body's. Haunches come first, then the torso, which covers their
// inner sides, then the leg lines and the feet on top. The head and the tail are not drawn here.
void body(cairo_t* cr, Point h, double r, const Colours& c) {
    const double line = r * 0.045;
    const double base = h.y + kBaseDy * r;
    const Rgb lowFur = c.coat == Coat::Tabby ? c.fur : c.paws;

    // Haunches behind the torso, one each side.
    for (double side : {-1.0, 1.0}) {
        const Point p = haunchMiddle(h, r, side);
        auto haunch = [&] { shape::ellipse(cr, p.x, p.y, kHaunchRx * r, kHaunchRy * r); };
        const Rgb fur = (c.coat == Coat::Patches && side < 0) ? c.marking : c.fur;
        haunch();
        shape::fillSoft(cr, fur, p.y - 0.58 * r, p.y + 0.58 * r, 0);
        if (c.coat != Coat::Patches)
            clipped(cr, haunch, [&] {
                c.marking.use(cr);
                for (int i = 0; i < 3; ++i)
                    wedge(cr, p.x + side * 0.55 * r, p.y - r * (0.38 - i * 0.28), p.x + side * 0.12 * r,
                          p.y - r * (0.3 - i * 0.26), r * 0.12);
                cairo_fill(cr);
            });
        outline(cr, haunch, c.line, line);
    }

    auto torso = [&] { torsoPath(cr, h, r); };
    torso();
    shape::fillSoft(cr, c.fur, h.y + 0.5 * r, base, 0);
    clipped(cr, torso, [&] {
        if (c.coat == Coat::Patches) {
            shape::ellipse(cr, h.x + 0.8 * r, h.y + 1.25 * r, 0.42 * r, 0.34 * r);
            fillWith(cr, c.patch);
        } else {
            c.marking.use(cr);
            for (double side : {-1.0, 1.0})
                for (int i = 0; i < 3; ++i)
                    wedge(cr, h.x + side * 1.0 * r, h.y + r * (1.05 + i * 0.32), h.x + side * 0.58 * r,
                          h.y + r * (1.12 + i * 0.3), r * 0.12);
            cairo_fill(cr);
        }
        // The chest: a soft pale bib with a fluffy top edge under the chin.
        cairo_move_to(cr, h.x - 0.46 * r, h.y + 0.8 * r);
        // Five scallops of 0.184 r make 0.92 r, exactly the way from -0.46 r to 0.46 r. With r =
        // 100 they step by 18.4 and dip 11.25 below their ends. Changing the count or the step
        // means changing the other, or the side curve starts off its corner.
        for (int i = 0; i < 5; ++i) {
            const double x0 = h.x - 0.46 * r + i * 0.184 * r;
            cairo_curve_to(cr, x0 + 0.05 * r, h.y + 0.95 * r, x0 + 0.13 * r, h.y + 0.95 * r, x0 + 0.184 * r,
                           h.y + 0.8 * r);
        }
        cairo_curve_to(cr, h.x + 0.62 * r, h.y + 1.3 * r, h.x + 0.55 * r, base - 0.4 * r, h.x,
                       base - 0.3 * r);
        cairo_curve_to(cr, h.x - 0.55 * r, base - 0.4 * r, h.x - 0.62 * r, h.y + 1.3 * r, h.x - 0.46 * r,
                       h.y + 0.8 * r);
        cairo_close_path(cr);
        fillWith(cr, c.belly.withAlpha(0.95));
        // White socks reach up the front legs.
        if (c.coat == Coat::Socks)
            for (double side : {-1.0, 1.0}) {
                shape::ellipse(cr, h.x + side * 0.36 * r, base - 0.2 * r, 0.3 * r, 0.36 * r);
                fillWith(cr, c.paws);
            }
    });
    outline(cr, torso, c.line, line);

    // Front legs: a line between them and one down each outer side.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, line * 0.9);
    c.line.withAlpha(0.8).use(cr);
    cairo_move_to(cr, h.x, base - 0.78 * r);
    cairo_curve_to(cr, h.x - 0.02 * r, base - 0.55 * r, h.x - 0.02 * r, base - 0.35 * r, h.x, base - 0.2 * r);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, h.x + side * 0.62 * r, base - 1.0 * r);
        cairo_curve_to(cr, h.x + side * 0.7 * r, base - 0.7 * r, h.x + side * 0.7 * r, base - 0.4 * r,
                       h.x + side * 0.66 * r, base - 0.2 * r);
    }
    cairo_stroke(cr);

    // Paws: the front ones in the middle, the hind feet at the sides, each with two toe lines.
    struct Foot {
        Point at;             // in head radii from the head's middle
        double rx, ry, turn;  // turn: degrees, the hind feet point a little outwards
    };
    // Hind feet come first, so that the front paws lie over them wherever they meet.
    const Foot feet[] = {{{-kHindFootDx, kFeetDy}, 0.31, 0.15, -14},
                         {{kHindFootDx, kFeetDy}, 0.31, 0.15, 14},
                         {{-kFrontPawDx, kFeetDy}, 0.3, 0.17, 0},
                         {{kFrontPawDx, kFeetDy}, 0.3, 0.17, 0}};
    for (const Foot& f : feet) {
        const double fx = h.x + f.at.x * r, fy = h.y + f.at.y * r;
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_rotate(cr, f.turn * M_PI / 180);
        shape::ellipse(cr, 0, 0, f.rx * r, f.ry * r);
        shape::fillOutlined(cr, lowFur.lighter(c.coat == Coat::Tabby ? 0.2 : 0), c.line, line);
        cairo_set_line_width(cr, line * 0.7);
        c.line.withAlpha(0.75).use(cr);
        for (double toe : {-1.0, 1.0}) {
            cairo_move_to(cr, toe * f.rx * 0.33 * r, f.ry * 0.25 * r);
            cairo_line_to(cr, toe * f.rx * 0.3 * r, f.ry * 0.85 * r);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void tail(cairo_t* cr, double w, double h, const Colours& c) {
    // The tail is laid out in a box w by h with its origin at the top left. kTailRootY is measured
    // up from the bottom, hence the 1 - kTailRootY, which sitting() repeats to place the root.
    const double thick = w * 0.22;
    // Up beside the body and over into a hook, so the tail stays close to the cat.
    auto path = [&] {
        cairo_move_to(cr, w * kTailRootX, h * (1 - kTailRootY));
        cairo_curve_to(cr, w * 0.62, h * 0.98, w * 0.9, h * 0.74, w * 0.74, h * 0.46);
        cairo_curve_to(cr, w * 0.62, h * 0.26, w * 0.6, h * 0.1, w * 0.4, h * 0.1);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path();
    c.line.use(cr);
    // The border is a wider stroke of the line colour under the fur stroke: for w = 200 the widths
    // are 53 and 44, leaving 4.5 showing on each side.
    cairo_set_line_width(cr, thick + w * 0.045);
    cairo_stroke(cr);
    path();
    c.fur.use(cr);
    cairo_set_line_width(cr, thick);
    cairo_stroke(cr);

    // Rings along a tabby tail; a dark tip on the patched cat's.
    path();
    // The dashes below are fractions of the tail's length, so the curve is flattened into straight
    // pieces and their lengths are added up. A move only sets the starting point. Reading data[i +
    // 1] relies on the tail being an open path, as a closing element carries no point.
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    double length = 0;
    Point last;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        const Point p{flat->data[i + 1].point.x, flat->data[i + 1].point.y};
        if (d.header.type == CAIRO_PATH_LINE_TO) length += std::hypot(p.x - last.x, p.y - last.y);
        last = p;
    }
    cairo_path_destroy(flat);
    // Copying the path leaves it in place; without this the tail would be in the path twice.
    cairo_new_path(cr);
    path();
    // Butt caps keep the bands to their dash lengths and the zero-length dash invisible.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, thick);
    if (c.coat == Coat::Patches) {
        // Dashes alternate on and off: nothing, a gap of 0.78 of the length, then paint for more
        // than is left. For a length of 100 the tip from 78 to 100 is coloured.
        const double dashes[] = {0, length * 0.78, length};
        cairo_set_dash(cr, dashes, 3, 0);
        c.patch.use(cr);
    } else {
        // The negative offset delays the pattern: for a length of 100, rings lie at 10 to 17, 26
        // to 33 and so on, every 16, up to 90 to 97.
        const double dashes[] = {length * 0.07, length * 0.09};
        cairo_set_dash(cr, dashes, 2, -length * 0.1);
        c.marking.use(cr);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// m is the point midway between the eyes, not the head's middle; portrait() adds kEyeDy before
// calling. The line settings serve the closed and happy eyes, which are strokes.
void eyes(cairo_t* cr, Point m, double r, Eyes kind) {
    for (double side : {-1.0, 1.0}) {
        const double x = m.x + side * kEyeDx * r, y = m.y;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 0.06 * r);
        palette::ink.use(cr);
        switch (kind) {
            case Eyes::Open:
                shape::ellipse(cr, x, y, 0.2 * r, 0.25 * r);
                Gradient::linear(0, y - 0.25 * r, 0, y + 0.25 * r)
                    .stop(0, Rgb::hex(0x2E2238))
                    .stop(0.7, Rgb::hex(0x4A3560))
                    .stop(1, Rgb::hex(0x7A5A96))
                    .fill(cr);
                shape::circle(cr, x - side * 0.05 * r - 0.02 * r, y - 0.09 * r, 0.085 * r);
                fillWith(cr, palette::white);
                shape::circle(cr, x + 0.07 * r, y + 0.1 * r, 0.04 * r);
                fillWith(cr, palette::white.withAlpha(0.85));
                break;
            case Eyes::Closed:
                // A content lid curving down, a little lash at its outer end.
                cairo_move_to(cr, x - 0.19 * r, y - 0.02 * r);
                cairo_curve_to(cr, x - 0.1 * r, y + 0.13 * r, x + 0.1 * r, y + 0.13 * r, x + 0.19 * r,
                               y - 0.02 * r);
                cairo_move_to(cr, x + side * 0.17 * r, y + side * 0.0 * r + 0.01 * r);
                cairo_line_to(cr, x + side * 0.27 * r, y - 0.06 * r);
                cairo_stroke(cr);
                break;
            case Eyes::Happy:
                // A smile of the eyes: an upward arch.
                cairo_move_to(cr, x - 0.18 * r, y + 0.05 * r);
                cairo_curve_to(cr, x - 0.1 * r, y - 0.12 * r, x + 0.1 * r, y - 0.12 * r, x + 0.18 * r,
                               y + 0.05 * r);
                cairo_stroke(cr);
                break;
        }
    }
}

// Takes the same m and r as eyes() and fits inside its open eye: the iris is 0.15 r by 0.19 r
// against 0.2 r by 0.25 r, so a dark rim stays around it. portrait() and sitting() do not call it,
// so a caller adds it after the open eyes.
void pupils(cairo_t* cr, Point m, double r, const Rgb& iris) {
    for (double side : {-1.0, 1.0}) {
        const double x = m.x + side * kEyeDx * r, y = m.y + 0.03 * r;
        shape::ellipse(cr, x, y, 0.15 * r, 0.19 * r);
        Gradient::radial(x, y + 0.06 * r, 0.02 * r, x, y, 0.19 * r)
            .stop(0, iris.lighter(0.35))
            .stop(0.7, iris)
            .stop(1, iris.darker(0.3))
            .fill(cr);
        shape::ellipse(cr, x, y + 0.01 * r, 0.06 * r, 0.12 * r);
        fillWith(cr, Rgb::hex(0x2E2238));
        shape::circle(cr, x - side * 0.05 * r - 0.02 * r, y - 0.09 * r, 0.06 * r);
        fillWith(cr, palette::white);
    }
}

// Here m is the head's middle, as head() passes it on, unlike in eyes(). The openings and the
// tongue are painted before lips(), so that the lip line lies on top of them.
void mouth(cairo_t* cr, Point m, double r, Mouth kind) {
    if (kind == Mouth::None) return;
    const double top = m.y + 0.36 * r, lip = m.y + 0.43 * r;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, r * 0.03);
    const Rgb ink = palette::ink.withAlpha(0.85), inside = Rgb::hex(0xB3475E), tongue = Rgb::hex(0xFF8FA5);
    // The line down from the nose and the two curves of the upper lip, the same in every mouth.
    auto lips = [&](double droop) {
        // `droop` is taken off y, so it lifts the mouth's corners; the satisfied mouth passes 0.02
        // r to meet the top of its wide opening.
        cairo_move_to(cr, m.x, top);
        cairo_line_to(cr, m.x, lip);
        cairo_move_to(cr, m.x - 0.16 * r, lip - droop);
        cairo_curve_to(cr, m.x - 0.11 * r, lip + 0.09 * r, m.x - 0.02 * r, lip + 0.07 * r, m.x, lip);
        cairo_curve_to(cr, m.x + 0.02 * r, lip + 0.07 * r, m.x + 0.11 * r, lip + 0.09 * r, m.x + 0.16 * r,
                       lip - droop);
        ink.use(cr);
        cairo_stroke(cr);
    };
    switch (kind) {
        case Mouth::None:
        case Mouth::Smile:
            lips(0);
            break;
        case Mouth::Chewing:
            // A round mouth half open, busy with a bite.
            shape::ellipse(cr, m.x, lip + 0.08 * r, 0.09 * r, 0.07 * r);
            shape::fillOutlined(cr, inside, ink, r * 0.03);
            lips(0);
            break;
        case Mouth::Drinking:
            // Open, the tongue lapping down.
            shape::ellipse(cr, m.x, lip + 0.07 * r, 0.11 * r, 0.08 * r);
            shape::fillOutlined(cr, inside, ink, r * 0.03);
            shape::ellipse(cr, m.x, lip + 0.15 * r, 0.07 * r, 0.09 * r);
            shape::fillOutlined(cr, tongue, tongue.darker(0.3), r * 0.02);
            lips(0);
            break;
        case Mouth::Satisfied:
            // A wide happy smile with the tip of the tongue.
            cairo_move_to(cr, m.x - 0.2 * r, lip - 0.02 * r);
            cairo_curve_to(cr, m.x - 0.12 * r, lip + 0.2 * r, m.x + 0.12 * r, lip + 0.2 * r, m.x + 0.2 * r,
                           lip - 0.02 * r);
            cairo_close_path(cr);
            shape::fillOutlined(cr, inside, ink, r * 0.03);
            shape::ellipse(cr, m.x, lip + 0.1 * r, 0.08 * r, 0.05 * r);
            tongue.use(cr);
            cairo_fill(cr);
            lips(0.02 * r);
            break;
    }
}

void portrait(cairo_t* cr, Point m, double r, const Colours& c, Eyes eyeShape, Mouth mouthShape) {
    head(cr, m, r, c, mouthShape);
    eyes(cr, {m.x, m.y + kEyeDy * r}, r, eyeShape);
}

void sitting(cairo_t* cr, double cx, double baseY, double height, const Colours& c, Eyes eyeShape,
             Mouth mouthShape) {
    // The height from ear tips to base is kEarTopDy + kBaseDy head radii, so dividing gives the
    // radius. Setting the head's middle kBaseDy * r above baseY makes torsoPath() end on baseY.
    const double r = height / (kEarTopDy + kBaseDy);
    const Point m{cx, baseY - kBaseDy * r};
    const double w = kTailW * r, h = kTailH * r;
    cairo_save(cr);
    // Shifts the tail's box so that its root, at (kTailRootX * w, (1 - kTailRootY) * h) inside the
    // box, lands (kTailDx, kTailDy) head radii from the head's middle.
    cairo_translate(cr, m.x + kTailDx * r - kTailRootX * w, m.y + kTailDy * r - (1 - kTailRootY) * h);
    tail(cr, w, h, c);
    cairo_restore(cr);
    body(cr, m, r, c);
    portrait(cr, m, r, c, eyeShape, mouthShape);
}

// Adds the outline to the current path and paints nothing. It uses the builders that head() and
// body() use, so a change of shape there carries over here; the tail and the feet are not
// included.
void silhouette(cairo_t* cr, Point h, double r) {
    headPath(cr, h, r);
    for (double side : {-1.0, 1.0}) {
        earPath(cr, earCorners(h, r, side), side, r, 1.0);
        const Point p = haunchMiddle(h, r, side);
        shape::ellipse(cr, p.x, p.y, kHaunchRx * r, kHaunchRy * r);
    }
    torsoPath(cr, h, r);
}

void bigEar(cairo_t* cr, double w, double h, double lens, const Colours& c, bool patched) {
    const double line = 7;
    // Seen through the round lens of the close-up: nothing reaches past its rim.
    cairo_save(cr);
    shape::circle(cr, w / 2, h / 2, lens);
    cairo_clip(cr);
    const Rgb fur = patched ? c.marking : c.fur;
    // The head's fur the ear grows from, along the bottom.
    auto crown = [&] {
        cairo_move_to(cr, 0, h);
        cairo_curve_to(cr, 0, h * 0.8, w * 0.3, h * 0.74, w * 0.5, h * 0.75);
        cairo_curve_to(cr, w * 0.7, h * 0.74, w, h * 0.8, w, h);
        cairo_close_path(cr);
    };
    // As in earPath(), k shrinks the shape towards a point, here (0.47 w, 0.6 h). With w = h = 100
    // and k = 0.68 the lower left corner (4, 90) becomes (17.8, 80.4).
    auto ear = [&](double k) {
        const double mx = w * 0.47, my = h * 0.6;
        auto px = [&](double x) { return mx + (x - mx) * k; };
        auto py = [&](double y) { return my + (y - my) * k; };
        cairo_move_to(cr, px(w * 0.04), py(h * 0.9));
        cairo_curve_to(cr, px(w * 0.02), py(h * 0.55), px(w * 0.14), py(h * 0.2), px(w * 0.36), py(h * 0.04));
        cairo_curve_to(cr, px(w * 0.42), py(h * 0.0), px(w * 0.48), py(h * 0.02), px(w * 0.52), py(h * 0.06));
        cairo_curve_to(cr, px(w * 0.74), py(h * 0.26), px(w * 0.96), py(h * 0.56), px(w * 0.96), py(h * 0.9));
        cairo_close_path(cr);
    };
    ear(1.0);
    shape::fillSoft(cr, fur, 0, h * 0.9, 0);
    outline(
        cr, [&] { ear(1.0); }, c.line, line);
    ear(0.68);
    Gradient::radial(w * 0.45, h * 0.6, 10, w * 0.45, h * 0.55, h * 0.45)
        .stop(0, c.innerEar.darker(0.12))
        .stop(0.6, c.innerEar)
        .stop(1, c.innerEar.lighter(0.3))
        .fill(cr);
    // White tufts curling out of the hollow's edges.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    palette::white.withAlpha(0.95).use(cr);
    for (int i = 0; i < 4; ++i) {
        const double y = h * (0.82 - i * 0.1);
        cairo_move_to(cr, w * (0.16 + i * 0.03), y);
        cairo_curve_to(cr, w * (0.24 + i * 0.03), y - 16, w * (0.28 + i * 0.03), y - 28,
                       w * (0.33 + i * 0.02), y - 36);
        cairo_move_to(cr, w * (0.8 - i * 0.03), y);
        cairo_curve_to(cr, w * (0.72 - i * 0.03), y - 16, w * (0.68 - i * 0.03), y - 28,
                       w * (0.62 - i * 0.02), y - 36);
    }
    cairo_stroke(cr);
    // The crown goes on after the ear, hiding its foot, which reaches down to 0.9 h while the
    // crown rises to about 0.75 h.
    crown();
    shape::fillSoft(cr, fur, h * 0.74, h, 0);
    // Only the crown's upper edge gets a line; stroking the closed shape would also draw one along
    // the bottom.
    cairo_move_to(cr, 0, h * 0.9);
    cairo_curve_to(cr, w * 0.3, h * 0.74, w * 0.7, h * 0.74, w, h * 0.9);
    c.line.use(cr);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// toeDx holds at least `toes` toe middles, left to right, as fractions of the width measured from
// cx.
void bigPaw(cairo_t* cr, double cx, double top, double width, double bottom, const double* toeDx, int toes,
            const Colours& c) {
    const Rgb fur = c.coat == Coat::Tabby ? c.fur : c.paws;
    // The extra 0.4 makes the toes together narrower than the paw: for width 440 and 4 toes, toeW
    // is 100 and the toes begin 105 above the bottom.
    const double half = width / 2, toeW = width / (toes + 0.4), toeTop = bottom - toeW * 1.05;
    const double bulge = top + (toeTop - top) * 0.35;  // where the leg has become a round paw
    auto shapePath = [&] {
        cairo_move_to(cr, cx - half * 0.66, top);
        cairo_curve_to(cr, cx - half * 0.68, bulge, cx - half * 1.14, bulge, cx - half * 1.06,
                       toeTop - toeW * 0.2);
        cairo_curve_to(cr, cx - half * 1.02, toeTop, cx - half, toeTop, cx - half, toeTop);
        for (int i = 0; i < toes; ++i) {
            const double tx = cx + toeDx[i] * width, l = tx - toeW / 2, rgt = tx + toeW / 2;
            if (i == 0) cairo_line_to(cr, l, toeTop);
            cairo_curve_to(cr, l - 3, bottom - toeW * 0.25, l + toeW * 0.12, bottom, tx, bottom);
            cairo_curve_to(cr, rgt - toeW * 0.12, bottom, rgt + 3, bottom - toeW * 0.25, rgt, toeTop);
        }
        cairo_line_to(cr, cx + half, toeTop);
        cairo_curve_to(cr, cx + half, toeTop, cx + half * 1.02, toeTop, cx + half * 1.06,
                       toeTop - toeW * 0.2);
        cairo_curve_to(cr, cx + half * 1.14, bulge, cx + half * 0.68, bulge, cx + half * 0.66, top);
        cairo_close_path(cr);
    };
    // The paw is painted opaque into a group first, then faded as one picture; fading each layer
    // alone would let the fur show through the outline. The group also saves the line settings and
    // gives them back when popped.
    cairo_push_group(cr);
    shapePath();
    shape::fillSoft(cr, fur, top, bottom, 0);
    clipped(cr, shapePath, [&] {
        if (c.coat == Coat::Tabby) {
            c.marking.use(cr);
            for (int i = 0; i < 3; ++i)
                wedge(cr, cx - half * 1.05, top + (toeTop - top) * (0.15 + i * 0.26), cx - half * 0.45,
                      top + (toeTop - top) * (0.2 + i * 0.26), width * 0.09);
            cairo_fill(cr);
        }
    });
    outline(cr, shapePath, c.line, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    c.line.withAlpha(0.7).use(cr);
    for (int i = 0; i + 1 < toes; ++i) {
        const double x = cx + (toeDx[i] + toeDx[i + 1]) / 2 * width;
        cairo_move_to(cr, x, toeTop - toeW * 0.1);
        cairo_line_to(cr, x, bottom - toeW * 0.2);
    }
    cairo_stroke(cr);
    // A pink bean on every toe says "paw" at a glance.
    for (int i = 0; i < toes; ++i) {
        shape::ellipse(cr, cx + toeDx[i] * width, bottom - toeW * 0.42, toeW * 0.26, toeW * 0.2);
        shape::fillOutlined(cr, c.innerEar, c.innerEar.darker(0.25), 2.5);
    }
    cairo_pop_group_to_source(cr);
    // Only the alpha counts in a mask: 0 at the top and 1 from 30 percent down, so with top = 0
    // and bottom = 500 the leg is solid from 150 on.
    Gradient::linear(0, top, 0, top + (bottom - top) * 0.3).stop(0, 0, 0, 0, 0).stop(1, 0, 0, 0, 1).mask(cr);
}

}  // namespace assetgen::cat
