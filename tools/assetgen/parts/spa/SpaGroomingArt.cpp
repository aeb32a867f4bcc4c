#include "parts/spa/SpaGroomingArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "pack/Random.h"
#include "paint/Cat.h"
#include "paint/Emoji.h"
#include "paint/Gradient.h"
#include "paint/Lettering.h"
#include "paint/Shapes.h"
#include "parts/spa/SpaGeometry.h"

namespace assetgen::spa::grooming {

namespace {

constexpr char32_t kMaple = 0x1F341, kFallenLeaves = 0x1F342, kHerb = 0x1F33F, kDroplet = 0x1F4A7;

// A closed, smooth, lumpy outline through `points` points around (cx, cy), each at a random
// fraction of the radii: the shape of a mud clump or a smudge.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int points, Random& random,
          double lumpiness = 0.3) {
    // This adds a closed outline to the current path and leaves filling and stroking to the
    // caller. `points` must be at least 1, because p[0] is read without a check.
    std::vector<Point> p;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * i / points;
        // The point is pulled in towards the middle, never pushed out: with the default lumpiness
        // a unit() of 0.5 gives k = 0.85. The radii passed in are therefore the largest reach of
        // the points.
        const double k = 1 - lumpiness * random.unit();
        p.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    // Catmull-Rom through the points, as Bezier segments.
    const int n = static_cast<int>(p.size());
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i < n; ++i) {
        // Adding n before the modulo keeps the index from going negative. With n = 7 and i = 0 the
        // four points are p[6], p[0], p[1] and p[2], so the curve runs on across the seam.
        const Point& p0 = p[(i + n - 1) % n];
        const Point& p1 = p[i];
        const Point& p2 = p[(i + 1) % n];
        const Point& p3 = p[(i + 2) % n];
        // A control point lies a sixth of the way along the line between its point's two
        // neighbours. The segments on both sides of a point use the same direction there, so the
        // outline has no corners.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// The light spot is a small circle up and to the left of the middle, still inside the outer one: r
// = 48 gives a radius of 4.8, shifted by 14.4 both ways. The path survives the fill, so callers
// either stroke it next or must clear it before starting another shape.
void radialFill(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer) {
    Gradient::radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r)
        .stop(0, inner)
        .stop(1, outer)
        .fillPreserve(cr);
}

// The square root spreads the specks evenly over the ellipse. A draw of 0.25 becomes d = 0.5, so a
// quarter of the specks land in the inner half of the radius, which holds a quarter of the area;
// without the root they would crowd the middle.
void grit(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double size, const Rgb& colour,
          Random& random) {
    colour.use(cr);
    for (int i = 0; i < count; ++i) {
        const double a = random.between(0, 2 * M_PI), d = std::sqrt(random.unit());
        shape::circle(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d,
                      size * random.between(0.5, 1));
        cairo_fill(cr);
    }
}

// A four-pointed twinkle.
void twinkle(cairo_t* cr, double cx, double cy, double size, const Rgb& colour) {
    shape::star(cr, cx, cy, size, size * 0.28, 4);
    shape::fillOutlined(cr, colour, palette::white, size * 0.18);
}

}  // namespace

Canvas leaf(Leaf kind) {
    struct Look {
        char32_t glyph;
        double size, turn;
    };
    static const Look kLooks[] = {{kMaple, 84, -24}, {kFallenLeaves, 88, 18}, {kHerb, 84, -40}};
    // The enum value is the index into the table, with no range check, so the rows must stay in
    // the order of Leaf: Maple, Autumn, Sprig.
    const Look& l = kLooks[static_cast<int>(kind)];
    Canvas c(100, 100);
    emoji::draw(c.cr(), l.glyph, 50, 50, l.size, l.turn);
    return c;
}

Canvas mud(unsigned seed) {
    Canvas c(130, 110);
    cairo_t* cr = c.cr();
    Random random(seed);
    const Rgb wet = Rgb::hex(0xA8743F), dark = Rgb::hex(0x6E4524);
    // Splashes round the clump, as mud lands.
    for (int i = 0; i < 6; ++i) {
        // Random draws sit in separate declarations, which run in order. Two draws among the
        // arguments of one call could be evaluated in either order, and the picture would then
        // depend on the compiler.
        const double a = random.between(0, 2 * M_PI), d = random.between(46, 58);
        const double x = 65 + std::cos(a) * d, y = 56 + std::sin(a) * d * 0.8, r = random.between(3.5, 7);
        shape::circle(cr, x, y, r);
        shape::fillOutlined(cr, wet, dark, 1.5);
    }
    // The clump is painted after the splashes, so it hides the inner part of those that lie under
    // its edge.
    blob(cr, 65, 56, 48, 38, 11, random, 0.35);
    radialFill(cr, 65, 56, 48, wet, dark);
    // The outline follows the same blob, whose path radialFill kept. The stroke then clears it, so
    // the shine below starts from an empty path.
    Rgb::hex(0x5A371C).use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Wet shine and grit.
    blob(cr, 50, 42, 14, 8, 6, random);
    palette::white.withAlpha(0.4).use(cr);
    cairo_fill(cr);
    grit(cr, 68, 60, 32, 24, 14, 3.2, Rgb::hex(0x4A2C14, 0.8), random);
    // Wavy hairs matted into the mud: the tangle the comb pulls out.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.5);
    Rgb::hex(0xE6C9A0, 0.9).use(cr);
    for (int i = 0; i < 5; ++i) {
        const double x = random.between(34, 70), y = random.between(36, 76), len = random.between(34, 52);
        // The sign flips from hair to hair. The two control points lie on opposite sides of the
        // hair's line, so a hair bends into an S, and neighbours in the loop bend opposite ways.
        const double wave = random.between(5, 8) * (i % 2 ? 1 : -1);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - wave, x + len * 0.6, y + wave, x + len,
                       y + random.signedUnit() * 6);
    }
    // All five hairs are stroked as one path, so their translucent colour does not build up where
    // they cross.
    cairo_stroke(cr);
    return c;
}

Canvas dust() {
    Canvas c(340, 310);
    cairo_t* cr = c.cr();
    Random random(41);
    for (int i = 0; i < 46; ++i) {
        const double a = random.between(0, 2 * M_PI), d = std::sqrt(random.unit());
        const double x = 170 + std::cos(a) * 140 * d, y = 155 + std::sin(a) * 125 * d;
        const double r = random.between(18, 40);
        shape::circle(cr, x, y, r);
        // Both stops have the same colour and differ in alpha alone, so a puff fades to nothing at
        // its rim and overlapping puffs add up to denser dust.
        Gradient::radial(x, y, 0, x, y, r)
            .stop(0, 0.45, 0.42, 0.38, 0.34)
            .stop(1, 0.45, 0.42, 0.38, 0)
            .fill(cr);
    }
    grit(cr, 170, 155, 140, 125, 70, 3.5, Rgb::hex(0x5E5750, 0.65), random);
    // A few fluffy balls of dust, the kind that collect under a sofa.
    for (int i = 0; i < 4; ++i) {
        const double x = random.between(70, 270), y = random.between(60, 250);
        for (int k = 0; k < 7; ++k) {
            // The first circle (k = 0) sits in the middle and the other six lie 8 from it, at
            // jittered angles. The angle does not matter for k = 0, but its random draw still
            // counts: skipping it would change the rest of the picture.
            const double a = k * 2 * M_PI / 7 + random.unit(), d = k ? 8 : 0;
            shape::circle(cr, x + std::cos(a) * d, y + std::sin(a) * d, random.between(6, 9));
            Rgb::hex(0x9C958B, 0.55).use(cr);
            cairo_fill(cr);
        }
    }
    return c;
}

Canvas earDirt(bool closeUp) {
    const int w = closeUp ? 190 : 96, h = closeUp ? 200 : 96;
    const double s = closeUp ? 2.4 : 1.4;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Random random(closeUp ? 52 : 51);
    const int clumps = closeUp ? 6 : 4;
    for (int i = 0; i < clumps; ++i) {
        // The spread leaves room for the clump's radius. In the small picture the middle moves at
        // most about 21 from 48 and the radius is at most 14 * 1.4 = 19.6, so a clump ends near 89
        // of 96.
        const double x = w / 2.0 + random.signedUnit() * w * 0.22,
                     y = h / 2.0 + random.signedUnit() * h * 0.24;
        const double r = random.between(9, 14) * s;
        blob(cr, x, y, r, r * 0.8, 7, random, 0.35);
        radialFill(cr, x, y, r, Rgb::hex(0xC08A3E), Rgb::hex(0x7A5326));
        Rgb::hex(0x5E3E1C, 0.8).use(cr);
        cairo_set_line_width(cr, 1.5 * s);
        cairo_stroke(cr);
    }
    grit(cr, w / 2.0, h / 2.0, w * 0.4, h * 0.4, closeUp ? 30 : 10, 1.8 * s, Rgb::hex(0x4A3018, 0.75),
         random);
    return c;
}

Canvas foam(const Rgb& tint, unsigned seed) {
    Canvas c(150, 130);
    cairo_t* cr = c.cr();
    Random random(seed);
    // The white blob lies under the bubbles, so gaps between them show lather and not the fur
    // behind.
    blob(cr, 75, 68, 60, 48, 10, random, 0.15);
    palette::white.withAlpha(0.8).use(cr);
    cairo_fill(cr);
    for (int i = 0; i < 11; ++i) {
        const double r = random.between(11, 24);
        // With a radius of at most 24, these ranges keep a bubble at least 6 inside the canvas:
        // 120 + 24 = 144 of 150 across and 100 + 24 = 124 of 130 down.
        const double x = random.between(30, 120), y = random.between(30, 100);
        shape::circle(cr, x, y, r);
        // The stops run from 0.2 r to r and not from the middle: for r = 20 the stop at 0.8 falls
        // at 4 + 0.8 * 16 = 16.8. The tint therefore gathers near the rim and the middle stays
        // nearly white.
        Gradient::radial(x, y, r * 0.2, x, y, r)
            .stop(0, 1, 1, 1, 0.85)
            .stop(0.8, tint.lighter(0.45).withAlpha(0.9))
            .stop(1, tint.withAlpha(0.95))
            .fillPreserve(cr);
        tint.darker(0.15).withAlpha(0.6).use(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        shape::circle(cr, x - r * 0.35, y - r * 0.35, r * 0.22);
        palette::white.use(cr);
        cairo_fill(cr);
    }
    return c;
}

Canvas waterDrop(int size) {
    // The width is cut to a whole number, so 84 gives 68 and 40 gives 32. The glyph is centred on
    // the canvas's real width and not on size * 0.82, so the rounding does not push it off the
    // middle.
    Canvas c(static_cast<int>(size * 0.82), size);
    emoji::draw(c.cr(), kDroplet, c.width() / 2.0, size / 2.0, size * 0.96);
    return c;
}

namespace {

// A ring of round tufts along the cat's outline, of which only the outer halves stay, so the
// cat looks puffed up whatever colour its fur is: a pattern to paint through. `tuft` is the
// tufts' size, `gap` the spacing of their middles.
cairo_pattern_t* fluffRing(cairo_t* cr, double tuft, double gap) {
    // The group is a separate layer, so the erasing below removes parts of the tufts alone and not
    // what the canvas already holds; dryFur() paints three rings on top of each other. Popping the
    // group also brings back the state saved here, so the dash and cap settings do not reach the
    // caller.
    cairo_push_group(cr);
    cat::silhouette(cr, kHead, kHeadR);
    // The copy is taken before the stroke, which clears the current path; the erasing needs the
    // outline again.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, tuft);
    // Dashes of zero length with round caps come out as dots as wide as the line. A tuft of 34
    // with a gap of 24 gives overlapping dots, while 12 with 20 leaves 8 between them. Other caps
    // would not give round tufts.
    const double dashes[] = {0, gap};
    cairo_set_dash(cr, dashes, 2, 0);
    palette::white.use(cr);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Each shape is erased on its own: they overlap and do not all wind the same way.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (int i = 0; i < outline->num_data;) {
        const int start = i;
        // A header's length counts itself and its points, so i hops from header to header. The
        // do-while steps over the shape's own MOVE_TO before looking for the next one; a move, one
        // curve and a close make a run of 2 + 4 + 1 = 7 entries.
        do i += outline->data[i].header.length;
        while (i < outline->num_data && outline->data[i].header.type != CAIRO_PATH_MOVE_TO);
        // This path borrows its data from `outline`. It must not be passed to cairo_path_destroy,
        // and `outline` has to live until the loop ends.
        cairo_path_t shape{CAIRO_STATUS_SUCCESS, outline->data + start, i - start};
        cairo_new_path(cr);
        cairo_append_path(cr, &shape);
        cairo_fill(cr);
    }
    cairo_path_destroy(outline);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The caller owns the returned pattern; paintRing() destroys it.
    return cairo_pop_group(cr);
}

// Paints `ring` in `colour` over a soft bluish shadow a little below it.
void paintRing(cairo_t* cr, cairo_pattern_t* ring, const Rgb& colour) {
    // The shadow is the same ring moved by 2 and 3, painted first so the coloured ring covers most
    // of it. A mask uses the ring's alpha alone, so the white it was stroked with never shows.
    cairo_save(cr);
    cairo_translate(cr, 2, 3);
    cairo_set_source_rgba(cr, 0.55, 0.62, 0.78, 0.5);
    cairo_mask(cr, ring);
    cairo_restore(cr);
    colour.use(cr);
    cairo_mask(cr, ring);
    // paintRing takes over the ring it is given, so a ring can be painted once and must not be
    // used by the caller afterwards.
    cairo_pattern_destroy(ring);
}

}  // namespace

Canvas blownFur() {
    Canvas c(static_cast<int>(kCatW), static_cast<int>(kCatH));
    // Half of each tuft is erased, so the fluff reaches 17 beyond the outline.
    paintRing(c.cr(), fluffRing(c.cr(), 34, 24), palette::white.withAlpha(0.92));
    return c;
}

Canvas dryFur() {
    Canvas c(static_cast<int>(kCatW), static_cast<int>(kCatH));
    cairo_t* cr = c.cr();
    // Soft fluff all round, so the outline looks like a fresh, fluffy coat: cream tufts with a
    // thin tan edge that shows on the white cat as well as on the ginger and the grey one.
    paintRing(cr, fluffRing(cr, 31, 20), Rgb::hex(0xC9A98A, 0.85));
    paintRing(cr, fluffRing(cr, 26, 20), Rgb::hex(0xFFF8EA));
    paintRing(cr, fluffRing(cr, 12, 20), palette::white);
    // Glossy curls on the head and the chest: the fur shines now it is dry.
    cairo_save(cr);
    cat::silhouette(cr, kHead, kHeadR);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angles are in degrees and run clockwise from the right, as y points down, so 200 to 260 is
    // an upper left arc. A right-hand curl mirrors its left partner by 540 minus the angle: 200
    // and 260 become 340 and 280, and 170 becomes 370, which is a valid end past the full turn.
    const struct {
        double x, y, r, from, to;
    } kCurls[] = {{kHead.x - 70, kHead.y - 70, 40, 200, 260},   {kHead.x + 72, kHead.y - 64, 40, 280, 340},
                  {kHead.x - 95, kHead.y + 230, 60, 190, 250},  {kHead.x + 95, kHead.y + 230, 60, 290, 350},
                  {kHead.x - 110, kHead.y + 340, 50, 170, 230}, {kHead.x + 110, kHead.y + 340, 50, 310, 370}};
    for (const auto& curl : kCurls) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, curl.x, curl.y, curl.r, curl.from * M_PI / 180, curl.to * M_PI / 180);
        // The same arc is stroked twice, 12 wide in tan and then 8 wide in white, which leaves a
        // tan edge of 2 on both sides.
        cairo_set_line_width(cr, 12);
        Rgb::hex(0xC9A98A, 0.45).use(cr);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 8);
        palette::white.withAlpha(0.8).use(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    return c;
}

Canvas glitter() {
    Canvas c(static_cast<int>(kCatW), static_cast<int>(kCatH));
    cairo_t* cr = c.cr();
    // A pearly shimmer over the whole cat, and sparkles all over its coat.
    cat::silhouette(cr, kHead, kHeadR);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Gradient::linear(0, 0, kCatW, kCatH)
        .stop(0, Rgb::hex(0xFFF6B0, 0.22))
        .stop(0.5, Rgb::hex(0xFFD1EC, 0.16))
        .stop(1, Rgb::hex(0xC9E8FF, 0.22))
        .fill(cr);
    const Rgb kColours[] = {palette::yellow, palette::white, palette::pink, Rgb::hex(0xFFF3A8)};
    Random random(121);
    for (int i = 0; i < 34; ++i) {
        // Anywhere on the cat: a point of the head or the body, kept if the outline holds it.
        double x = 0, y = 0;
        // Points outside the outline are thrown away and drawn again, so the number of draws per
        // sparkle depends on the cat's shape. Changing the outline or these ranges can move the
        // later sparkles too, and the loop ends only because the cat fills part of the box.
        do {
            x = random.between(30, kCatW - 30);
            y = random.between(40, kCatH - 30);
            cat::silhouette(cr, kHead, kHeadR);
        } while (!cairo_in_fill(cr, x, y));
        // The hit test leaves the cat's outline as the current path; without this it would be
        // painted together with the star.
        cairo_new_path(cr);
        const double size = random.between(9, 22);
        // The 4 is the length of kColours and must change with it.
        const Rgb& colour = kColours[i % 4];
        shape::star(cr, x, y, size, size * 0.3, 4, random.between(0, 45));
        shape::fillOutlined(cr, colour, colour.darker(0.35), 1.6);
        shape::shine(cr, x, y, size * 0.9, size * 0.9, 0.5);
    }
    return c;
}

Canvas faceMask() {
    Canvas c(static_cast<int>(kMaskW), static_cast<int>(kMaskH));
    cairo_t* cr = c.cr();
    const double cx = kMaskW / 2, cy = kMaskH / 2 - 4;
    // Eye holes over the eyes (the mask's middle is a little above the eyes' line).
    const double eyeY = kMaskH / 2 + (kEyesMiddle.y - kMaskCentre.y) * -1;
    // The sheet and its three holes form one path, built anew for the shadow, the fill and the
    // clip. The holes must not overlap each other, since under the even-odd rule the shared part
    // would be filled again.
    auto sheet = [&] {
        cairo_move_to(cr, cx, cy - 118);
        cairo_curve_to(cr, cx + 110, cy - 120, cx + 158, cy - 60, cx + 156, cy + 10);
        cairo_curve_to(cr, cx + 152, cy + 80, cx + 90, cy + 128, cx, cy + 130);
        cairo_curve_to(cr, cx - 90, cy + 128, cx - 152, cy + 80, cx - 156, cy + 10);
        cairo_curve_to(cr, cx - 158, cy - 60, cx - 110, cy - 120, cx, cy - 118);
        cairo_close_path(cr);
        for (double side : {-1.0, 1.0}) shape::ellipse(cr, cx + side * kEyeDx, eyeY, 44, 50);
        shape::ellipse(cr, cx, eyeY + 0.3 * kHeadR, 38, 30);
    };
    shape::softShadow(cr, sheet, 0, 4, 5, 0.2);
    // This rule is what turns the inner ellipses into holes. It also holds for the clip below, so
    // the flecks and the sheen stay out of the eyes and the nose.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    sheet();
    Gradient::linear(0, 0, 0, kMaskH)
        .stop(0, Rgb::hex(0xD4FAE4))
        .stop(0.6, Rgb::hex(0xA6EBC6))
        .stop(1, Rgb::hex(0x86DDB0))
        .fillPreserve(cr);
    Rgb::hex(0x52B98A).use(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Little cucumber flecks in the cream, and a soft sheen.
    cairo_save(cr);
    sheet();
    cairo_clip(cr);
    Random random(61);
    grit(cr, cx, cy, 140, 110, 40, 3, Rgb::hex(0x5DBF8E, 0.55), random);
    shape::shine(cr, cx - 70, cy - 70, 60, 26, 0.6);
    cairo_restore(cr);
    // The rule was set before the save, so the restore does not undo it and it has to be put back
    // by hand.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    return c;
}

Canvas slice(Fruit fruit) {
    const int size = static_cast<int>(kSliceSize);
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double m = size / 2.0;
    shape::softShadow(
        cr, [&] { shape::circle(cr, m, m + 2, m - 8); }, 0, 3, 4, 0.2);
    switch (fruit) {
        case Fruit::Orange: {
            shape::circle(cr, m, m, m - 6);
            shape::fillOutlined(cr, Rgb::hex(0xFF9F1C), Rgb::hex(0xE07B00), 3);
            shape::circle(cr, m, m, m - 13);
            palette::cream.use(cr);
            cairo_fill(cr);
            constexpr int kSegments = 10;
            for (int i = 0; i < kSegments; ++i) {
                // A tenth of a turn is about 0.63 radians, and 0.05 is taken off at both ends, so
                // the pale pith shows as a gap of 0.1 radians between segments.
                const double a0 = 2 * M_PI * i / kSegments + 0.05, a1 = 2 * M_PI * (i + 1) / kSegments - 0.05;
                // The wedge starts 6 out from the middle along its own centre line, and the arc
                // joins on with a straight line. The dot of radius 5 drawn later fits inside the
                // ring of tips.
                cairo_move_to(cr, m + std::cos((a0 + a1) / 2) * 6, m + std::sin((a0 + a1) / 2) * 6);
                cairo_arc(cr, m, m, m - 17, a0, a1);
                cairo_close_path(cr);
                radialFill(cr, m, m, m - 17, Rgb::hex(0xFFC766), Rgb::hex(0xFF9A2E));
                // radialFill keeps its path, so without this the next segment would be added to it
                // and the earlier ones painted again.
                cairo_new_path(cr);
            }
            shape::circle(cr, m, m, 5);
            palette::cream.use(cr);
            cairo_fill(cr);
            break;
        }
        case Fruit::Banana: {
            shape::circle(cr, m, m, m - 7);
            shape::fillOutlined(cr, Rgb::hex(0xFFF0B8), Rgb::hex(0xE6C15C), 5);
            shape::circle(cr, m, m, m - 16);
            radialFill(cr, m, m, m - 16, Rgb::hex(0xFFFBE8), Rgb::hex(0xFFF0C2));
            // The disc's path is still there after radialFill; left in place, it would be stroked
            // along with the star.
            cairo_new_path(cr);
            // The soft star in the middle of a banana slice, with its tiny seeds.
            cairo_set_line_width(cr, 3);
            Rgb::hex(0xE8D08A).use(cr);
            for (int i = 0; i < 3; ++i) {
                // The quarter turn back makes the first arm point up; the others follow at 120
                // degree steps.
                const double a = i * 2 * M_PI / 3 - M_PI / 2;
                cairo_move_to(cr, m, m);
                cairo_line_to(cr, m + std::cos(a) * 20, m + std::sin(a) * 20);
            }
            cairo_stroke(cr);
            Rgb::hex(0x6B4A2E).use(cr);
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3 + 0.3;
                shape::circle(cr, m + std::cos(a) * 12, m + std::sin(a) * 12, 2.2);
                cairo_fill(cr);
            }
            break;
        }
        case Fruit::StrawberryLeft:
        case Fruit::StrawberryRight: {
            cairo_save(cr);
            // With the origin moved to the slice's middle, the berry is drawn round (0, 0) and
            // tilts about that point. The left slice turns by -14 degrees, which swings its lower
            // tip from (0, 58) to about (14, 56). Its sizes are fixed numbers, so unlike the
            // orange and banana discs it does not grow with kSliceSize.
            cairo_translate(cr, m, m);
            cairo_rotate(cr, (fruit == Fruit::StrawberryLeft ? -14 : 14) * M_PI / 180);
            // One outline scaled by k gives the rim, the flesh and the pale core, so the three
            // stay nested and alike in shape.
            auto berry = [&](double k) {
                cairo_move_to(cr, 0, -46 * k);
                cairo_curve_to(cr, 30 * k, -58 * k, 58 * k, -40 * k, 54 * k, -6 * k);
                cairo_curve_to(cr, 50 * k, 26 * k, 20 * k, 50 * k, 0, 58 * k);
                cairo_curve_to(cr, -20 * k, 50 * k, -50 * k, 26 * k, -54 * k, -6 * k);
                cairo_curve_to(cr, -58 * k, -40 * k, -30 * k, -58 * k, 0, -46 * k);
                cairo_close_path(cr);
            };
            berry(1.0);
            shape::fillOutlined(cr, Rgb::hex(0xF03E4A), Rgb::hex(0xC21F2C), 3);
            berry(0.84);
            Gradient::radial(0, 0, 4, 0, 0, 52)
                .stop(0, Rgb::hex(0xFFE0E4))
                .stop(0.7, Rgb::hex(0xFF8C99))
                .stop(1, Rgb::hex(0xF5505E))
                .fill(cr);
            berry(0.42);
            palette::white.withAlpha(0.85).use(cr);
            cairo_fill(cr);
            cairo_set_line_width(cr, 2.5);
            palette::white.withAlpha(0.7).use(cr);
            for (int i = 0; i < 10; ++i) {
                const double a = i * 2 * M_PI / 10;
                cairo_move_to(cr, std::cos(a) * 18, std::sin(a) * 20);
                cairo_line_to(cr, std::cos(a) * 38, std::sin(a) * 42);
            }
            cairo_stroke(cr);
            Rgb::hex(0xFFE066).use(cr);
            for (int i = 0; i < 14; ++i) {
                const double a = i * 2 * M_PI / 14;
                shape::ellipse(cr, std::cos(a) * 44, std::sin(a) * 46 + 4, 2.2, 3);
                cairo_fill(cr);
            }
            // The shine after the switch uses canvas coordinates, so the move and the tilt must be
            // undone first.
            cairo_restore(cr);
            break;
        }
    }
    shape::shine(cr, m - 22, m - 26, 18, 10, 0.55);
    return c;
}

Canvas earMarker() {
    Canvas c(130, 130);
    cairo_t* cr = c.cr();
    const double m = 65;
    // The glow is clear at both ends and strongest at radius 20 + 0.7 * 40 = 48, so it forms a
    // halo about the ring of radius 46 and leaves the ear in the middle visible.
    Gradient::radial(m, m, 20, m, m, 60)
        .stop(0, 1, 1, 0.8, 0.0)
        .stop(0.7, 1, 0.95, 0.6, 0.45)
        .stop(1, 1, 0.95, 0.6, 0)
        .paint(cr);
    // A dashed ring whose turning catches the eye.
    const double dashes[] = {18, 11};
    // One dash and its gap take 29, and the ring is about 289 round, so ten dashes nearly close it
    // and the seam hardly shows. A new radius needs new dash lengths to keep this.
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    shape::circle(cr, m, m, 46);
    // Round caps lengthen a dash by half the line width at both ends. At width 13 they close the
    // gap of 11 and the white becomes an unbroken band; at width 7 the orange dashes keep a gap of
    // 4, through which the white shows.
    cairo_set_line_width(cr, 13);
    palette::white.use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    palette::orange.use(cr);
    cairo_stroke(cr);
    // The twinkles are outlined next, and their edges would otherwise be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        twinkle(cr, m + std::cos(a) * 46, m + std::sin(a) * 46, 13, palette::yellow);
    }
    return c;
}

namespace {

// The look shared by the close-up frames: a shadow, a white rim with a pink line and a pale
// sky-blue inside that every coat, even the white one, stands out against.
void framed(cairo_t* cr, const std::function<void()>& path, double w, double h) {
    shape::softShadow(cr, path, 0, 8, 10, 0.3);
    // `path` must do no more than add the outline, as it is run once for the shadow and again here
    // for the fill and both strokes.
    path();
    Gradient::radial(w / 2, h * 0.45, 20, w / 2, h / 2, std::max(w, h) * 0.6)
        .stop(0, Rgb::hex(0xF6FBFF))
        .stop(1, Rgb::hex(0xDCEBFF))
        .fillPreserve(cr);
    // Both strokes run along the same line, so 6.5 of white stays on either side of the pink. The
    // white reaches 9 beyond the path, and callers must inset their outline by more than that to
    // keep the rim whole.
    cairo_set_line_width(cr, 18);
    palette::white.use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    palette::pink.use(cr);
    cairo_stroke(cr);
}

}  // namespace

Canvas roundFrame() {
    const int size = static_cast<int>(kEarFrame);
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    framed(
        cr, [&] { shape::circle(cr, size / 2.0, size / 2.0, size / 2.0 - 16); }, size, size);
    // A glint on the glass of the magnifier.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 12);
    palette::white.withAlpha(0.8).use(cr);
    // The glint spans about 194 to 238 degrees, which is the upper left. It covers 38 to 50 in
    // from the canvas's edge, while the white rim ends 25 in, so the two stay apart.
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 44, M_PI * 1.08, M_PI * 1.32);
    cairo_stroke(cr);
    return c;
}

Canvas pawFrame() {
    const int w = static_cast<int>(kPawFrameW), h = static_cast<int>(kPawFrameH);
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The outline leaves 14 free at the top and 20 at the bottom, where the shadow falls.
    framed(
        cr, [&] { shape::roundedRect(cr, 16, 14, w - 32, h - 34, 60); }, w, h);
    return c;
}

Canvas cushion() {
    Canvas c(460, 200);
    cairo_t* cr = c.cr();
    const double cx = 230;
    // The floor shadow comes first and reaches down to 196, while the cushion's side ends near
    // 171, so a soft strip stays visible below it.
    shape::ellipse(cr, cx, 170, 215, 26);
    palette::ink.withAlpha(0.15).use(cr);
    cairo_fill(cr);
    auto side = [&] {
        cairo_move_to(cr, cx - 205, 72);
        cairo_curve_to(cr, cx - 212, 110, cx - 200, 140, cx - 180, 150);
        cairo_curve_to(cr, cx - 100, 178, cx + 100, 178, cx + 180, 150);
        cairo_curve_to(cr, cx + 200, 140, cx + 212, 110, cx + 205, 72);
        cairo_close_path(cr);
    };
    side();
    shape::fillSoft(cr, Rgb::hex(0xC69CF6), 72, 175, 5);
    // A golden cord round the seam.
    cairo_move_to(cr, cx - 206, 80);
    cairo_curve_to(cr, cx - 120, 128, cx + 120, 128, cx + 206, 80);
    cairo_set_line_width(cr, 7);
    Rgb::hex(0xFFD43B).use(cr);
    cairo_stroke(cr);
    shape::ellipse(cr, cx, 70, 208, 54);
    shape::fillSoft(cr, Rgb::hex(0xE2C6FF), 16, 124, 5);
    // Buttons tufting the top.
    for (double dx : {-120.0, -40.0, 40.0, 120.0}) {
        // The inner pair sits 8 lower than the outer one, so the row of buttons follows the
        // rounded top and does not look flat.
        const double y = 70 + (std::abs(dx) > 100 ? 0 : 8);
        shape::circle(cr, cx + dx, y, 7);
        shape::fillOutlined(cr, Rgb::hex(0xB88AF0), Rgb::hex(0x9A6AD8), 2);
    }
    shape::shine(cr, cx - 90, 46, 60, 14, 0.5);
    return c;
}

Canvas ribbon() {
    Canvas c(540, 160);
    cairo_t* cr = c.cr();
    const Rgb pink = Rgb::hex(0xFF7EB6);
    // `side` mirrors the tail about the middle. The third point is pulled back to 38 between 60
    // and 62, which cuts the notch in the tail's end.
    for (double side : {-1.0, 1.0}) {
        const double x = 270 + side * 215;
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x + side * 60, 66);
        cairo_line_to(cr, x + side * 38, 100);
        cairo_line_to(cr, x + side * 62, 138);
        cairo_line_to(cr, x, 132);
        cairo_close_path(cr);
        shape::fillOutlined(cr, pink.darker(0.15), pink.darker(0.35), 4);
    }
    // The top and bottom edges have the same bend, 88 apart, so the band keeps its height along
    // its length. At the middle the top edge rises to (30 + 3 * 14 + 3 * 14 + 30) / 8 = 18, the
    // upper limit given to fillSoft.
    auto band = [&] {
        cairo_move_to(cr, 60, 30);
        cairo_curve_to(cr, 180, 14, 360, 14, 480, 30);
        cairo_line_to(cr, 480, 118);
        cairo_curve_to(cr, 360, 102, 180, 102, 60, 118);
        cairo_close_path(cr);
    };
    shape::softShadow(cr, band, 0, 5, 6, 0.25);
    band();
    shape::fillSoft(cr, pink, 18, 118, 5);
    // Stitches along both edges.
    const double dashes[] = {10, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 3);
    palette::white.withAlpha(0.8).use(cr);
    // The stitches repeat the band's bend about 10 inside its edges. Both rows are in one path,
    // and the dash pattern starts afresh at the second move.
    cairo_move_to(cr, 70, 40);
    cairo_curve_to(cr, 180, 26, 360, 26, 470, 40);
    cairo_move_to(cr, 70, 108);
    cairo_curve_to(cr, 180, 94, 360, 94, 470, 108);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    return c;
}

Canvas titleWords(const char* words, const Rgb& fill) {
    Canvas c(420, 96);
    lettering::heading(c.cr(), words, 210, 48, {56, fill, Rgb::hex(0xC2185B), 9, true});
    return c;
}

void claw(cairo_t* cr, double w, double h) {
    // A cat's claw grown far too long: a thin grey hook out of the toe, bending to one side into
    // a sharp point, with the pink quick showing at its root — a nail, not a tooth.
    const double line = std::max(2.0, w * 0.06);
    auto hook = [&] {
        // Points are fractions of the box, so one drawing serves the claws of both close-ups. The
        // root runs from 0.2 w to 0.82 w along the top, and the tip ends at the lower left.
        cairo_move_to(cr, w * 0.2, h * 0.02);
        cairo_curve_to(cr, w * 0.16, h * 0.3, w * 0.3, h * 0.62, w * 0.08, h * 0.97);
        cairo_curve_to(cr, w * 0.62, h * 0.78, w * 0.92, h * 0.46, w * 0.82, h * 0.02);
        cairo_close_path(cr);
    };
    hook();
    Gradient::linear(w * 0.2, 0, w * 0.8, 0)
        .stop(0, Rgb::hex(0xDCD2C4))
        .stop(0.45, Rgb::hex(0xF6F0E6))
        .stop(1, Rgb::hex(0xBDB1A1))
        .fillPreserve(cr);
    Rgb::hex(0x6F6152).use(cr);
    cairo_set_line_width(cr, line);
    // A round join keeps the stroke from growing a long spike at the sharp tip. The join is set
    // before the save below, so it stays set in the caller's context.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The quick: the pink living part inside the root, where a claw must never be cut.
    cairo_save(cr);
    hook();
    cairo_clip(cr);
    shape::ellipse(cr, w * 0.5, h * 0.06, w * 0.24, h * 0.18);
    Rgb::hex(0xFF9FB8, 0.85).use(cr);
    cairo_fill(cr);
    // Growth lines along the claw.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, line * 0.6);
    Rgb::hex(0x9A8B79, 0.7).use(cr);
    // The line starts at 0.3 h, just below the quick, which ends at 0.06 h + 0.18 h = 0.24 h, and
    // then bends with the hook towards the tip.
    cairo_move_to(cr, w * 0.5, h * 0.3);
    cairo_curve_to(cr, w * 0.5, h * 0.5, w * 0.42, h * 0.66, w * 0.26, h * 0.84);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::spa::grooming
