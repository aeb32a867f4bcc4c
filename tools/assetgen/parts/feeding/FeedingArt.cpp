#include "parts/feeding/FeedingArt.h"

#include <cmath>

#include "pack/Random.h"
#include "paint/Cartoon.h"
#include "paint/Cat.h"
#include "paint/Emoji.h"
#include "paint/Scenery.h"
#include "paint/Shapes.h"
#include "parts/feeding/FeedingGeometry.h"

namespace assetgen::feeding::art {

namespace {

// Unicode code points for emoji::draw. They lie above 0xFFFF, so a 16-bit character type could not
// hold one.
constexpr char32_t kFish = 0x1F41F, kTropicalFish = 0x1F420, kChickenLeg = 0x1F357, kShrimp = 0x1F990;
constexpr char32_t kKissMark = 0x1F48B, kBroom = 0x1F9F9, kDroplet = 0x1F4A7;
constexpr char32_t kPlant = 0x1FAB4, kBasket = 0x1F9FA, kCan = 0x1F96B, kYarn = 0x1F9F6, kClock = 0x1F570;

// Base tones from which several outlines and shades are derived with darker and lighter. The other
// kibble browns and the bottle's blues are written out where they are used, so they do not follow
// a change here.
const Rgb kKibble = Rgb::hex(0xB9763A);
const Rgb kWater = Rgb::hex(0x5CB8FF);

// Rounds to the nearest pixel; a plain cast would cut 185.99 down to 185 and lose a column or row
// of the picture.
int size(double v) {
    return static_cast<int>(std::lround(v));
}

// One kibble: a rounded little star-ish bit with a highlight.
void kibble(cairo_t* cr, double x, double y, double r, double turn, const Rgb& colour) {
    // The bit is drawn around the origin of its own moved and turned frame. The restore at the end
    // matters because callers place many bits in a row, and the turns would otherwise add up.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    shape::ellipse(cr, 0, 0, r, r * 0.75);
    // The outline grows with the bit but stays at least 1 wide: r = 7 gives 1.54, while r = 4.5
    // would give 0.99 and is lifted to 1.
    shape::fillOutlined(cr, colour, colour.darker(0.35), std::max(1.0, r * 0.22));
    shape::circle(cr, -r * 0.3, -r * 0.25, r * 0.25);
    palette::white.withAlpha(0.45).use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// The cat model places a mouth relative to the middle of the head, so that point is what gets
// passed. It is shifted by kMouthDy head radii against the mouth's own offset, which brings the
// mouth to the middle of this small canvas.
Canvas mouth(cat::Mouth kind) {
    Canvas c(size(kMouthW), size(kMouthH));
    // The face's middle, so the mouth lands where the cat's own is painted.
    cat::mouth(c.cr(), {kMouthW / 2, kMouthH / 2 - kMouthDy * kHeadR}, kHeadR, kind);
    return c;
}

Canvas bowl(int number) {
    struct Style {
        Rgb body;
        int decoration;
    };
    const Style kStyles[] = {{Rgb::hex(0xFF9EC4), 1}, {Rgb::hex(0x6EC1FF), 2}, {Rgb::hex(0xFFD45C), 3}};
    // Bowl numbers count from 1, so 2 picks kStyles[1]. A number outside 1 to 3, such as 0 or 4,
    // gets the first style instead of reading past the array.
    const Style& s = kStyles[(number >= 1 && number <= 3) ? number - 1 : 0];
    Canvas c(size(kBowlW), size(kBowlH));
    cairo_t* cr = c.cr();
    // kRimRx and kRimRy measure the opening, which the food and water pictures also use; the outer
    // rim is 6 wider at the sides and 5 deeper front and back.
    const double cx = kBowlW / 2, outerRx = kRimRx + 6, outerRy = kRimRy + 5;
    // The body: from the rim down to a narrower foot.
    cairo_move_to(cr, cx - outerRx, kRimY);
    cairo_curve_to(cr, cx - outerRx + 4, kBowlH - 24, cx - 46, kBowlH - 6, cx - 40, kBowlH - 4);
    cairo_line_to(cr, cx + 40, kBowlH - 4);
    cairo_curve_to(cr, cx + 46, kBowlH - 6, cx + outerRx - 4, kBowlH - 24, cx + outerRx, kRimY);
    cairo_close_path(cr);
    // The body goes first because its top edge is a straight line across the rim's middle, which
    // the rim ellipse then covers.
    shape::fillSoft(cr, s.body, kRimY, kBowlH, 3);
    // What the bowl wears on its side.
    const double dy = kRimY + 30;
    switch (s.decoration) {
        case 1:
            for (double dx : {-34.0, 0.0, 34.0}) cartoon::pawPrint(cr, cx + dx, dy, 20, palette::white);
            break;
        case 2:
            emoji::draw(cr, kFish, cx - 22, dy, 28, -10);
            emoji::draw(cr, kFish, cx + 24, dy, 28, 10);
            break;
        default:
            for (double dx : {-34.0, 0.0, 34.0}) {
                shape::heart(cr, cx + dx, dy, 20);
                palette::red.use(cr);
                cairo_fill(cr);
            }
            break;
    }
    // The rim and the empty inside, glazed nearly white: the bowl reads as empty and clean, food
    // and water show on it, and greyed out before a bowl is placed it stays a bowl, not a dark pit.
    shape::ellipse(cr, cx, kRimY, outerRx, outerRy);
    // The opening is painted over this larger ellipse, so what stays visible of it is the ring of
    // the rim.
    shape::fillOutlined(cr, s.body.lighter(0.35), s.body.darker(0.3), 3);
    shape::ellipse(cr, cx, kRimY, kRimRx, kRimRy);
    // The blend is given in canvas coordinates and spans just the opening, from its back edge to
    // its paler front edge. If the rim moves, these ends must move with it.
    cairo_pattern_t* inside = cairo_pattern_create_linear(0, kRimY - kRimRy, 0, kRimY + kRimRy);
    s.body.lighter(0.55).addStop(inside, 0);
    s.body.lighter(0.9).addStop(inside, 1);
    cairo_set_source(cr, inside);
    cairo_fill(cr);
    // The context holds its own reference to a source pattern, so this gives up the one taken at
    // creation; without it the pattern would leak.
    cairo_pattern_destroy(inside);
    shape::shine(cr, cx - 40, kRimY + 24, 12, 6, 0.5);
    return c;
}

Canvas foodLevel() {
    Canvas c(size(kLevelW), size(kLevelH));
    cairo_t* cr = c.cr();
    const double cy = kLevelH - kRimRy;  // the opening's middle; its front edge is the bottom
    auto heap = [&] {
        shape::ellipse(cr, kRimRx, cy, kRimRx - 1, kRimRy - 1);
        cairo_move_to(cr, 2, cy);
        cairo_curve_to(cr, 10, 6, kLevelW - 10, 6, kLevelW - 2, cy);
        cairo_close_path(cr);
    };
    heap();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    kKibble.darker(0.15).use(cr);
    cairo_fill(cr);
    cairo_save(cr);
    heap();
    cairo_clip(cr);
    Random random(301);
    for (int i = 0; i < 70; ++i) {
        const Rgb tone = i % 3 == 0 ? Rgb::hex(0xD8924D) : (i % 3 == 1 ? kKibble : Rgb::hex(0x9A5B2A));
        // Named in turn, so the pack does not depend on the compiler's order of arguments.
        const double turn = random.between(0, 3), size = random.between(5, 7.5);
        const double y = random.between(8, kLevelH - 2), x = random.between(4, kLevelW - 4);
        kibble(cr, x, y, size, turn, tone);
    }
    cairo_restore(cr);
    return c;
}

Canvas waterLevel() {
    Canvas c(size(kLevelW), size(kLevelH));
    cairo_t* cr = c.cr();
    const double cy = kLevelH - kRimRy;
    // The inset of 2 leaves room for the outline, which is 2.5 wide and reaches 1.25 past the
    // ellipse; at the bottom it ends 0.75 inside the canvas.
    shape::ellipse(cr, kRimRx, cy, kRimRx - 2, kRimRy - 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - kRimRy, 0, cy + kRimRy);
    kWater.lighter(0.35).addStop(g, 0);
    kWater.addStop(g, 1);
    cairo_set_source(cr, g);
    // Keeps the path, so the same ellipse can be stroked as the outline below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    kWater.darker(0.25).use(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Ripples and a glint.
    cairo_set_line_width(cr, 2);
    palette::white.withAlpha(0.8).use(cr);
    for (double k : {0.45, 0.75}) {
        cairo_save(cr);
        cairo_translate(cr, kRimRx, cy);
        cairo_scale(cr, 1, kRimRy / kRimRx);
        // Cairo's angles grow clockwise on screen, so 1.1 to 1.5 pi runs from just above the left
        // end to the top: a short arc at the back left, at 45% and 75% of the surface's radius.
        cairo_arc(cr, 0, 0, (kRimRx - 2) * k, M_PI * 1.1, M_PI * 1.5);
        // Restoring before the stroke drops the vertical squash from the pen but not from the path
        // already built, so the ripple is flat yet its line has an even width.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    shape::shine(cr, kRimRx + 24, cy - 4, 10, 4, 0.8);
    return c;
}

Canvas foodBag(int number) {
    struct Style {
        Rgb bag;
        char32_t label;
    };
    const Style kStyles[] = {
        {Rgb::hex(0x5DADEC), kFish}, {Rgb::hex(0xFFA94D), kChickenLeg}, {Rgb::hex(0xB197FC), kShrimp}};
    // The same rule as for the bowls: numbers count from 1, and one outside 1 to 3 gives the fish
    // bag.
    const Style& s = kStyles[(number >= 1 && number <= 3) ? number - 1 : 0];
    Canvas c(size(kBagW), size(kBagH));
    cairo_t* cr = c.cr();
    // Kibble tumbling out of the open corner at the left edge.
    kibble(cr, 9, 70, 6.5, 0.3, kKibble);
    kibble(cr, 16, 84, 6, 1.2, Rgb::hex(0xD8924D));
    cairo_save(cr);
    // From here the bag is drawn upright around its own middle and the frame tilts it, about 54
    // degrees anticlockwise. The middle of its open top, (0, -56), lands near (38, 71), beside the
    // loose kibble drawn above in canvas coordinates.
    cairo_translate(cr, 84, 104);
    cairo_rotate(cr, -0.95);
    const double w = 92, h = 128;
    cairo_move_to(cr, -w / 2, -h / 2 + 8);
    cairo_line_to(cr, w / 2, -h / 2 + 8);
    cairo_curve_to(cr, w / 2 + 6, 0, w / 2 + 6, h / 2 - 14, w / 2 - 4, h / 2);
    cairo_line_to(cr, -w / 2 + 4, h / 2);
    cairo_curve_to(cr, -w / 2 - 6, h / 2 - 14, -w / 2 - 6, 0, -w / 2, -h / 2 + 8);
    cairo_close_path(cr);
    shape::fillSoft(cr, s.bag, -h / 2, h / 2, 3);
    // The torn-open top with kibble showing.
    shape::ellipse(cr, 0, -h / 2 + 8, w / 2, 10);
    shape::fillOutlined(cr, kKibble.darker(0.2), s.bag.darker(0.35), 3);
    kibble(cr, -14, -h / 2 + 6, 6, 0.5, kKibble);
    kibble(cr, 8, -h / 2 + 5, 6, 2.0, Rgb::hex(0xD8924D));
    // The label: a white round with the flavour's picture.
    shape::circle(cr, 0, 14, 32);
    shape::fillOutlined(cr, palette::white, s.bag.darker(0.25), 3);
    // The 54 is in degrees and undoes the bag's turn of -0.95 radians, so the picture on the label
    // stays nearly upright. Change the two together.
    emoji::draw(cr, s.label, 0, 14, 46, 54);
    cairo_restore(cr);
    return c;
}

Canvas bowlsButton() {
    Canvas c(150, 120);
    cairo_t* cr = c.cr();
    // The order is the stacking order: bowl 2 is pasted last and lower down, so it stands in front
    // of the other two.
    for (int n : {1, 3, 2}) {
        Canvas b = bowl(n);
        const double x = n == 1 ? 0 : (n == 3 ? 62 : 32);
        const double y = n == 2 ? 36 : 14;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Scaling after the translation keeps x and y in button pixels; the other way round they
        // would shrink by 0.58 as well.
        cairo_scale(cr, 0.58, 0.58);
        cairo_set_source_surface(cr, b.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return c;
}

Canvas bagsButton() {
    Canvas c(166, 136);
    cairo_t* cr = c.cr();
    // Three bags fanned out, the free fish food in front.
    for (int n : {2, 3, 1}) {
        Canvas b = foodBag(n);
        const double x = n == 2 ? 0 : (n == 3 ? 62 : 30);
        cairo_save(cr);
        cairo_translate(cr, x, n == 1 ? 22 : 0);
        // At 0.6 a bag of 170 x 186 takes 102 x 111.6. The rightmost one ends at 62 + 102 = 164 of
        // 166 and the front one at 22 + 111.6 = 133.6 of 136, so a larger scale needs a larger
        // canvas.
        cairo_scale(cr, 0.6, 0.6);
        cairo_set_source_surface(cr, b.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return c;
}

namespace {

// A plastic bottle of water standing up in a box of w x h, drawn around its middle.
void bottle(cairo_t* cr, double w, double h) {
    // The box starts at the current origin, so a caller that wants to turn the bottle about its
    // middle must first shift by half of w and h. The value top is where the shoulders begin,
    // below the cap and neck.
    const double bw = w * 0.62, top = h * 0.22;
    // Cap and neck.
    shape::roundedRect(cr, w / 2 - w * 0.16, 2, w * 0.32, h * 0.1, 5);
    shape::fillSoft(cr, Rgb::hex(0x4DABF7), 2, h * 0.12, 2.5);
    // The neck ends at 0.24 h, a little below the body's top at 0.22 h, and the body drawn next
    // hides the join.
    shape::roundedRect(cr, w / 2 - w * 0.12, h * 0.1, w * 0.24, top - h * 0.08, 4);
    shape::fillOutlined(cr, Rgb::hex(0xE7F5FF), Rgb::hex(0x74B9E8), 2.5);
    // The body, clear with water inside.
    shape::roundedRect(cr, w / 2 - bw / 2, top, bw, h - top - 3, bw * 0.3);
    shape::fillOutlined(cr, Rgb::hex(0xF1FAFF, 0.9), Rgb::hex(0x74B9E8), 3);
    cairo_save(cr);
    // The water's shape sits 5 inside the body at the sides and bottom, leaving a rim of clear
    // plastic, and starts 0.16 h below the shoulders so the bottle does not look brim-full.
    shape::roundedRect(cr, w / 2 - bw / 2 + 5, top + h * 0.16, bw - 10, h - top - h * 0.16 - 8, bw * 0.26);
    cairo_clip(cr);
    // Larger than needed on purpose of the clip, which trims it to the rounded shape.
    cairo_rectangle(cr, 0, top + h * 0.16, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, h);
    kWater.lighter(0.3).addStop(g, 0);
    kWater.addStop(g, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Lifts the clip before the label, which is wider than the water (bw - 4 against bw - 10) and
    // would lose its side edges.
    cairo_restore(cr);
    shape::shine(cr, w / 2 - bw * 0.26, top + h * 0.3, bw * 0.08, h * 0.16, 0.7);
    // The label with a droplet.
    shape::roundedRect(cr, w / 2 - bw / 2 + 2, h * 0.5, bw - 4, h * 0.2, 6);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0x74B9E8), 2);
    emoji::draw(cr, kDroplet, w / 2, h * 0.6, h * 0.16);
}

}  // namespace

Canvas bottleUpright() {
    Canvas c(72, 136);
    bottle(c.cr(), 72, 136);
    return c;
}

Canvas bottlePouring() {
    Canvas c(size(kPourBottleW), size(kPourBottleH));
    cairo_t* cr = c.cr();
    // Tipped over, neck down to the left: the spout ends at the left edge, 30% from the top, and
    // the bowl it pours into lies below it.
    constexpr double kScale = 0.75, kTurn = -1.92, kCapFromMiddle = 78 * kScale;
    const double spoutX = 6, spoutY = kPourBottleH * 0.3;
    // Works back from the spout to where the bottle's middle must go. The cap's top is 78 above
    // the middle, 58.5 after scaling; turned by -1.92 radians that offset becomes about (-55, 20).
    // With the spout at (6, 72) the middle therefore goes to about (61, 52).
    cairo_translate(cr, spoutX - std::sin(kTurn) * kCapFromMiddle, spoutY + std::cos(kTurn) * kCapFromMiddle);
    cairo_rotate(cr, kTurn);
    cairo_scale(cr, kScale, kScale);
    // Half of the 84 x 160 passed below. Cairo applies the latest transform to the points first,
    // so the bottle is centred, then scaled, turned and moved; changing its size means changing
    // this shift and the 78 above.
    cairo_translate(cr, -42, -80);
    bottle(cr, 84, 160);
    return c;
}

Canvas broom() {
    Canvas c(120, 190);
    // The emoji's bristles point down to the left; turned upright they sweep at the bottom.
    emoji::draw(c.cr(), kBroom, 60, 95, 200, -40);
    return c;
}

Canvas cloth() {
    Canvas c(140, 110);
    cairo_t* cr = c.cr();
    // The outline is needed three times, for the fill, the clip and the final stroke, and each of
    // these uses the path up.
    auto path = [&] {
        cairo_move_to(cr, 14, 22);
        cairo_curve_to(cr, 50, 6, 96, 16, 128, 10);
        cairo_curve_to(cr, 134, 44, 126, 74, 132, 100);
        cairo_curve_to(cr, 92, 106, 48, 96, 10, 104);
        cairo_curve_to(cr, 16, 74, 6, 48, 14, 22);
        cairo_close_path(cr);
    };
    path();
    shape::fillOutlined(cr, Rgb::hex(0xE7F5FF), Rgb::hex(0x4D8FD6), 3);
    // Gingham checks.
    cairo_save(cr);
    path();
    cairo_clip(cr);
    Rgb::hex(0x74C0FC, 0.55).use(cr);
    // Both sets of bands go into one path filled once, so the crossings get the same 0.55 opacity
    // as the bands. Two separate fills would darken them.
    for (double x = 0; x < 140; x += 24) cairo_rectangle(cr, x, 0, 12, 110);
    for (double y = 0; y < 110; y += 24) cairo_rectangle(cr, 0, y, 140, 12);
    cairo_fill(cr);
    cairo_restore(cr);
    path();
    // The checks have covered the inner half of the first outline, so it is drawn again on top.
    cairo_set_line_width(cr, 3);
    Rgb::hex(0x4D8FD6).use(cr);
    cairo_stroke(cr);
    return c;
}

Canvas kiss() {
    Canvas c(120, 100);
    emoji::draw(c.cr(), kKissMark, 60, 50, 104);
    return c;
}

Canvas ball() {
    Canvas c(size(kBallSize), size(kBallSize));
    cairo_t* cr = c.cr();
    // The margin of 4 holds the outer half of the outline, 1.75, with a little to spare.
    const double m = kBallSize / 2, r = m - 4;
    const Rgb kSlices[] = {palette::red, palette::yellow, palette::blue, palette::green};
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, m, m);
        // Eight slices of 45 degrees, starting at the top because of the quarter turn taken off.
        // The four colours repeat, so opposite slices match: 0 and 4 are both red.
        cairo_arc(cr, m, m, r, i * M_PI / 4 - M_PI / 2, (i + 1) * M_PI / 4 - M_PI / 2);
        cairo_close_path(cr);
        kSlices[i % 4].use(cr);
        cairo_fill(cr);
    }
    shape::circle(cr, m, m, r * 0.24);
    palette::white.use(cr);
    cairo_fill(cr);
    shape::circle(cr, m, m, r);
    cairo_set_line_width(cr, 3.5);
    palette::ink.withAlpha(0.7).use(cr);
    cairo_stroke(cr);
    shape::shine(cr, m - r * 0.4, m - r * 0.45, r * 0.26, r * 0.16, 0.75);
    return c;
}

Canvas fishTool() {
    Canvas c(150, 110);
    cairo_t* cr = c.cr();
    // A fish on a little plate.
    shape::ellipse(cr, 75, 80, 70, 24);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0xB7C4D6), 3);
    shape::ellipse(cr, 75, 78, 52, 15);
    Rgb::hex(0xEAF1F8).use(cr);
    cairo_fill(cr);
    emoji::draw(cr, kFish, 75, 52, 104, -8);
    return c;
}

Canvas fish(int kind) {
    Canvas c(110, 90);
    // Kind 2 is the tropical fish; any other number, 0 included, gives the plain fish, tilted the
    // other way.
    emoji::draw(c.cr(), kind == 2 ? kTropicalFish : kFish, 55, 45, 100, kind == 2 ? 12 : -12);
    return c;
}

Canvas fishBone() {
    Canvas c(120, 60);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgb bone = Rgb::hex(0xF3EFE6), line = Rgb::hex(0x9C8F7A);
    // Spine, four ribs at x = 42, 56, 70 and 84, and the two tail strokes. The set is stroked
    // twice, so it is kept in one place.
    auto strokes = [&] {
        cairo_move_to(cr, 30, 30);
        cairo_line_to(cr, 96, 30);
        for (double x = 42; x <= 84; x += 14) {
            cairo_move_to(cr, x, 14);
            cairo_curve_to(cr, x + 6, 22, x + 6, 38, x, 46);
        }
        cairo_move_to(cr, 96, 30);
        cairo_line_to(cr, 112, 16);
        cairo_move_to(cr, 96, 30);
        cairo_line_to(cr, 112, 44);
    };
    strokes();
    cairo_set_line_width(cr, 9);
    line.use(cr);
    cairo_stroke(cr);
    // The same lines again, 5 wide over 9, leave a dark edge of 2 on both sides. Doing it for the
    // whole skeleton at once keeps dark edges from crossing the joints.
    strokes();
    cairo_set_line_width(cr, 5);
    bone.use(cr);
    cairo_stroke(cr);
    // The head, with a cross for an eye.
    cairo_move_to(cr, 32, 30);
    cairo_curve_to(cr, 24, 6, 4, 14, 4, 30);
    cairo_curve_to(cr, 4, 46, 24, 54, 32, 30);
    // Filled after the bones, so the head hides the round end of the spine.
    shape::fillOutlined(cr, bone, line, 3);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 13, 23);
    cairo_line_to(cr, 21, 31);
    cairo_move_to(cr, 21, 23);
    cairo_line_to(cr, 13, 31);
    cairo_stroke(cr);
    return c;
}

Canvas crumb() {
    Canvas c(20, 16);
    kibble(c.cr(), 10, 8, 7, 0.4, kKibble);
    return c;
}

Canvas drop() {
    Canvas c(20, 28);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 10, 2);
    // The right and left halves mirror each other about x = 10, with 18 on one side answering to 2
    // on the other; move control points in pairs to keep the drop even.
    cairo_curve_to(cr, 14, 10, 18, 14, 18, 19);
    cairo_curve_to(cr, 18, 24, 14, 27, 10, 27);
    cairo_curve_to(cr, 6, 27, 2, 24, 2, 19);
    cairo_curve_to(cr, 2, 14, 6, 10, 10, 2);
    cairo_close_path(cr);
    shape::fillOutlined(cr, kWater, kWater.darker(0.3), 1.8);
    shape::shine(cr, 7, 18, 2.5, 4, 0.8);
    return c;
}

Canvas floorCrumbs() {
    Canvas c(190, 70);
    cairo_t* cr = c.cr();
    Random random(302);
    for (int i = 0; i < 26; ++i) {
        // The square root spreads the crumbs evenly over the area. The inner half of the radius
        // holds a quarter of the area, and d falls below 0.5 only when the drawn number is below
        // 0.25; without the root they would crowd in the middle.
        const double a = random.between(0, 2 * M_PI), d = std::sqrt(random.unit());
        const Rgb tone = i % 2 ? kKibble : Rgb::hex(0x9A5B2A);
        // The spread is an ellipse of 84 by 28 around the canvas's middle, flattened to lie on the
        // floor. The angle also serves as the crumb's turn, which saves another draw.
        kibble(cr, 95 + std::cos(a) * d * 84, 35 + std::sin(a) * d * 28, random.between(4.5, 7), a, tone);
    }
    return c;
}

Canvas stain() {
    Canvas c(size(kStainW), size(kStainH));
    cairo_t* cr = c.cr();
    const double w = kStainW, h = kStainH;
    // Points are fractions of the canvas, so the puddle keeps its shape when kStainW or kStainH
    // changes. The last curve must end on this starting point.
    cairo_move_to(cr, w * 0.1, h * 0.5);
    cairo_curve_to(cr, w * 0.05, h * 0.1, w * 0.4, h * 0.02, w * 0.55, h * 0.14);
    cairo_curve_to(cr, w * 0.7, h * 0.02, w * 0.98, h * 0.2, w * 0.92, h * 0.52);
    cairo_curve_to(cr, w * 0.99, h * 0.84, w * 0.6, h * 0.98, w * 0.45, h * 0.86);
    cairo_curve_to(cr, w * 0.3, h * 0.98, w * 0.02, h * 0.86, w * 0.1, h * 0.5);
    cairo_close_path(cr);
    // Both fill and edge are partly transparent, so the floor shows through the puddle.
    shape::fillOutlined(cr, kWater.withAlpha(0.55), kWater.darker(0.2).withAlpha(0.7), 3);
    shape::shine(cr, w * 0.35, h * 0.35, w * 0.12, h * 0.08, 0.7);
    shape::shine(cr, w * 0.7, h * 0.6, w * 0.06, h * 0.05, 0.6);
    return c;
}

namespace {

constexpr double kRoomW = 680, kRoomH = 1024;
constexpr double kFloorTop = 504;  // picture y of the skirting board, the floor below it

void wallpaper(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kRoomW, kFloorTop);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kFloorTop);
    Rgb::hex(0xFFE9D6).addStop(g, 0);
    Rgb::hex(0xFFD9BF).addStop(g, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (double x = 0; x < kRoomW; x += 56) {
        cairo_rectangle(cr, x, 0, 22, kFloorTop);
        palette::white.withAlpha(0.28).use(cr);
        cairo_fill(cr);
    }
    Random random(303);
    // Rows run at 60, 152, 244, 336 and 428, stopping short of the skirting board.
    for (double y = 60; y < kFloorTop - 60; y += 92)
        for (double x = 40 + std::fmod(y, 2 * 46); x < kRoomW; x += 140)
            cartoon::pawPrint(cr, x, y, 26, Rgb::hex(0xF7B98F, 0.55), random.between(-30, 30));
}

void window(cairo_t* cr) {
    const double x = 60, y = 120, w = 190, h = 200;
    cairo_save(cr);
    shape::roundedRect(cr, x, y, w, h, 18);
    cairo_clip(cr);
    // The scenery is given the room's size and the clip keeps what falls inside the pane, so sky,
    // sun, cloud and hill need no trimming of their own.
    scenery::sky(cr, kRoomW, kRoomH, Rgb::hex(0x7CCBFF), Rgb::hex(0xDDF3FF));
    scenery::sun(cr, x + 150, y + 50, 26);
    scenery::cloud(cr, x + 70, y + 90, 110);
    scenery::hill(cr, kRoomW, y + h, y + h - 40, x + 60, y + h - 60, Rgb::hex(0x86D97D));
    cairo_restore(cr);
    shape::roundedRect(cr, x, y, w, h, 18);
    // Stroked after the clip is lifted, so the frame spreads 7 to both sides of the pane's edge
    // and covers the cut edge of the scenery.
    cairo_set_line_width(cr, 14);
    palette::white.use(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Curtains tied back on both sides, and the sill.
    for (double side : {-1.0, 1.0}) {
        // The curtain's outer edge; subtracting side times a distance then leads inwards on both
        // sides. The left top runs from 42 to 102 and the right one from 268 to 208, mirrored.
        const double edge = side < 0 ? x - 18 : x + w + 18;
        cairo_move_to(cr, edge, y - 24);
        cairo_line_to(cr, edge - side * 60, y - 24);
        cairo_curve_to(cr, edge - side * 40, y + 80, edge - side * 8, y + 120, edge - side * 30, y + h + 24);
        cairo_line_to(cr, edge, y + h + 24);
        cairo_close_path(cr);
        shape::fillSoft(cr, Rgb::hex(0xFF8FB8), y - 24, y + h + 24, 3);
    }
    shape::roundedRect(cr, x - 40, y - 34, w + 80, 14, 7);
    // The rail comes after the curtains and spans 86 to 100, so it hides their top edge at 96.
    shape::fillSoft(cr, Rgb::hex(0xC98B5B), y - 34, y - 20, 2);
    shape::roundedRect(cr, x - 16, y + h + 4, w + 32, 16, 6);
    shape::fillSoft(cr, palette::white, y + h + 4, y + h + 20, 2);
}

void shelf(cairo_t* cr) {
    const double y = 250;
    shape::roundedRect(cr, 440, y, 200, 18, 6);
    shape::fillSoft(cr, Rgb::hex(0xD89A66), y, y + 18, 3);
    // Emoji are placed by their middle: 60 tall and 30 above y, a can has its foot on the shelf's
    // top. The clock hangs on the wall higher up and does not depend on y.
    emoji::draw(cr, kCan, 476, y - 30, 60);
    emoji::draw(cr, kCan, 530, y - 30, 60);
    emoji::draw(cr, kYarn, 600, y - 28, 58);
    emoji::draw(cr, kClock, 540, 120, 96);
}

void floorAndRug(cairo_t* cr) {
    const Rgb wood = Rgb::hex(0xE2AE7E);
    cairo_rectangle(cr, 0, kFloorTop, kRoomW, kRoomH - kFloorTop);
    shape::fillSoft(cr, wood, kFloorTop, kRoomH, 0);
    cairo_set_line_width(cr, 3);
    wood.darker(0.18).use(cr);
    // Boards are 52 high, ten rows from 504 to 1024. Joints shift by 120 on odd rows, half the
    // board length of 240: 70, 310 and 550, then 190, 430 and 670.
    for (int row = 0; kFloorTop + 52 * row < kRoomH; ++row) {
        const double y = kFloorTop + 52 * (row + 1);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kRoomW, y);
        for (double x = (row % 2) * 120 + 70; x < kRoomW; x += 240) {
            cairo_move_to(cr, x, y - 52);
            cairo_line_to(cr, x, y);
        }
    }
    cairo_stroke(cr);
    // Skirting board.
    shape::roundedRect(cr, -10, kFloorTop - 22, kRoomW + 20, 26, 8);
    // Covers the seam between wall and floor. It reaches 10 past the picture on both sides, so its
    // rounded ends stay out of sight.
    shape::fillSoft(cr, palette::white, kFloorTop - 22, kFloorTop + 4, 3);
    // A round rug under the cat, striped in soft colours.
    const double cx = kRoomW / 2, cy = 700;
    const Rgb kRings[] = {Rgb::hex(0x9BD7C9), Rgb::hex(0xFFF2C2), Rgb::hex(0xFFB9A3), Rgb::hex(0xFFF2C2)};
    for (int i = 0; i < 4; ++i) {
        // Largest first, 300 x 120 down to 144 x 57, since a smaller ring covers the middle of the
        // one before and leaves a band of it.
        shape::ellipse(cr, cx, cy, 300 - i * 52, 120 - i * 21);
        shape::fillOutlined(cr, kRings[i], kRings[i].darker(0.15), 2.5);
    }
}

}  // namespace

Canvas room() {
    Canvas c(static_cast<int>(kRoomW), static_cast<int>(kRoomH));
    cairo_t* cr = c.cr();
    // The order is from back to front: the window and shelf need the wallpaper behind them, and
    // the floor's skirting board covers the wallpaper's foot.
    wallpaper(cr);
    window(cr);
    shelf(cr);
    floorAndRug(cr);
    // Plant and basket come last because both overlap the skirting board and have to stand in
    // front of it.
    emoji::draw(cr, kPlant, 60, kFloorTop - 80, 170);
    emoji::draw(cr, kBasket, 610, kFloorTop + 30, 130);
    return c;
}

}  // namespace assetgen::feeding::art
