#include "parts/makeup/MakeupFaceArt.h"

#include <cmath>

#include "paint/Cat.h"
#include "paint/Gradient.h"
#include "paint/Shapes.h"
#include "parts/makeup/MakeupColours.h"
#include "parts/makeup/MakeupGeometry.h"

namespace assetgen::makeup::art {
namespace {

constexpr double kSides[] = {-1.0, 1.0};  // the cat's eye on the left of the screen, then the right

Canvas canvasOf(const Region& region) {
    return Canvas(static_cast<int>(region.w), static_cast<int>(region.h));
}

// An eye of the face as a region picture sees it.
struct Eye {
    Point centre;
    double rx, ry, side;
    // A point of the eye's outline scaled by k about its middle; a = 0 is its right end, a = pi
    // its left end, angles between run over the upper lid, beyond pi under the eye.
    Point at(double a, double k = 1) const {
        return {centre.x + rx * k * std::cos(a), centre.y - ry * k * std::sin(a)};
    }
    // The angle of the outer corner (towards the cheek).
    double outer() const { return side < 0 ? M_PI : 0; }
};

Eye eyeIn(const Region& region, double side, double scale = 1) {
    const Point face{kEyesMiddle.x + side * kEyeDx, kEyesMiddle.y};
    const Point local = region.local(face);
    const Point middle = region.local(kEyesMiddle);
    return {{middle.x + (local.x - middle.x) * scale, middle.y + (local.y - middle.y) * scale},
            kEyeRx * scale,
            kEyeRy * scale,
            side};
}

void ellipseOf(cairo_t* cr, const Eye& eye, double k) {
    shape::ellipse(cr, eye.centre.x, eye.centre.y, eye.rx * k, eye.ry * k);
}

// One lash: from its root on the lid out along `direction` (radians, y down), bending towards
// the outer corner, thinning to its tip.
void lash(cairo_t* cr, Point root, double direction, double length, double width, double bend) {
    const double dx = std::cos(direction), dy = std::sin(direction);
    const Point tip{root.x + dx * length + bend * length * 0.35, root.y + dy * length - length * 0.12};
    const Point control{root.x + dx * length * 0.5, root.y + dy * length * 0.5};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int step = 0; step < 3; ++step) {
        // Thick at the root, thin at the tip: three strokes, each shorter and wider.
        const double t = 1.0 - step * 0.3;
        cairo_move_to(cr, root.x, root.y);
        cairo_curve_to(cr, control.x, control.y, control.x, control.y, root.x + (tip.x - root.x) * t,
                       root.y + (tip.y - root.y) * t);
        cairo_set_line_width(cr, width * (0.5 + step * 0.35));
        cairo_stroke(cr);
    }
}

struct LashShape {
    int count;
    double length, width;
    double grow;  // how much longer the lashes get towards the outer corner
};

constexpr LashShape kShapes[kLashShapes] = {
    {6, 0.3, 3.2, 0.2},   // short and neat
    {8, 0.42, 3.6, 0.3},  // long and curly
    {7, 0.32, 3.4, 1.2},  // a fan, longest at the corner
    {4, 0.46, 6.5, 0.2},  // thick doll lashes
};

// Lashes of one eye: kind 1 along the upper lash line, 2 under the eye, 3 at the outer corner.
void eyeLashes(cairo_t* cr, const Eye& eye, int kind, int shapeNumber) {
    const LashShape& s = kShapes[(shapeNumber - 1 + kLashShapes) % kLashShapes];
    const double unit = eye.ry * 2;
    kLashColour.use(cr);
    const double outer = eye.outer();
    for (int i = 0; i < s.count; ++i) {
        const double u = s.count > 1 ? static_cast<double>(i) / (s.count - 1) : 0.5;  // 0 inner, 1 outer
        double a = 0, length = s.length * unit * (1 + s.grow * u), width = s.width;
        switch (kind) {
            case 2:  // under the eye, short, on its outer half
                a = eye.side < 0 ? M_PI + (0.1 + 0.35 * (1 - u)) * M_PI
                                 : 2 * M_PI - (0.1 + 0.35 * (1 - u)) * M_PI;
                length *= 0.5;
                width *= 0.8;
                break;
            case 3:  // a few long ones sweeping out of the corner
                if (i >= 3) return;
                a = outer + (eye.side < 0 ? -1 : 1) * (0.06 + 0.12 * i) * M_PI;
                length = s.length * unit * (1.5 + 0.25 * (2 - i)) * (1 + 0.3 * s.grow);
                break;
            default:  // along the upper lid from the inner corner to the outer one
                a = eye.side < 0 ? M_PI * (0.25 + 0.72 * u) : M_PI * (0.75 - 0.72 * u);
                break;
        }
        const Point root = eye.at(a, 1.04);
        const double direction = std::atan2(-std::sin(a) * eye.rx, std::cos(a) * eye.ry);
        lash(cr, root, direction, length, width, eye.side * (kind == 2 ? 0.3 : 0.6));
    }
}

void sparkles(cairo_t* cr, const Eye& eye) {
    palette::white.withAlpha(0.8).use(cr);
    for (int i = 0; i < 5; ++i) {
        const Point p = eye.at(M_PI * (0.2 + 0.15 * i), 1.35);
        shape::star(cr, p.x, p.y, 3.5, 1.4, 4);
        cairo_fill(cr);
    }
}

// The lips around the mouth: a bow on top, a round lower lip, a gloss on it, and the line
// between them in a darker shade.
void lips(cairo_t* cr, Point lip, double scale, const Rgb& colour) {
    auto at = [&](double dx, double dy) { return Point{lip.x + dx * scale, lip.y + dy * scale}; };
    auto curve = [&](Point a, Point b, Point c) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y); };
    const Point left = at(-46, 2), right = at(46, 2);
    cairo_move_to(cr, left.x, left.y);
    curve(at(-34, -10), at(-22, -18), at(-12, -16));
    curve(at(-6, -15), at(-3, -10), at(0, -9));
    curve(at(3, -10), at(6, -15), at(12, -16));
    curve(at(22, -18), at(34, -10), right);
    curve(at(30, 24), at(-30, 24), left);
    cairo_close_path(cr);
    Gradient::linear(0, lip.y - 18 * scale, 0, lip.y + 20 * scale)
        .stop(0, colour.lighter(0.15))
        .stop(0.55, colour)
        .stop(1, colour.darker(0.2))
        .fillPreserve(cr);
    colour.darker(0.35).use(cr);
    cairo_set_line_width(cr, 2.5 * scale);
    cairo_stroke(cr);
    cairo_move_to(cr, left.x + 4 * scale, left.y);
    const Point mid = at(0, 5);
    curve(at(-20, 6), at(-8, 6), mid);
    curve(at(8, 6), at(20, 6), {right.x - 4 * scale, right.y});
    colour.darker(0.45).use(cr);
    cairo_set_line_width(cr, 3 * scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    shape::shine(cr, lip.x + 12 * scale, lip.y + 12 * scale, 9 * scale, 3.5 * scale, 0.6);
}

Rgb lidSkin() {
    return Rgb::hex(0xFFE3D1);
}

}  // namespace

Canvas face(int cat) {
    Canvas c(static_cast<int>(kFaceW), static_cast<int>(kFaceH));
    cat::head(c.cr(), kFaceMiddle, kFaceR, cat::colours(cat));
    cat::eyes(c.cr(), kEyesMiddle, kFaceR, cat::Eyes::Open);
    return c;
}

Canvas body(int cat) {
    Canvas c(static_cast<int>(kBodyW), static_cast<int>(kBodyH));
    cat::body(c.cr(), kBodyHead, kFaceR, cat::colours(cat));
    return c;
}

Canvas pupils(const Rgb& iris) {
    Canvas c = canvasOf(kPupils);
    cat::pupils(c.cr(), {kPupils.w / 2, kPupils.h / 2}, kFaceR, iris);
    return c;
}

Canvas eyeliner(const Rgb& colour) {
    Canvas c = canvasOf(kEyeLayer);
    if (colour.a <= 0) return c;
    cairo_t* cr = c.cr();
    colour.use(cr);
    for (double side : kSides) {
        const Eye eye = eyeIn(kEyeLayer, side);
        // A band over the upper lid, thickest at the outer corner, ending in a wing.
        const int steps = 24;
        const double outer = eye.outer(), inner = M_PI - outer;
        for (int i = 0; i <= steps; ++i) {
            const double a = inner + (outer - inner) * i / steps;
            const Point p = eye.at(a, 1.05);
            shape::circle(cr, p.x, p.y, 4.5 + 4.5 * i / steps);
            cairo_fill(cr);
        }
        const Point corner = eye.at(outer, 1.05), lid = eye.at(outer + (inner - outer) * 0.22, 1.12);
        cairo_move_to(cr, lid.x, lid.y - 4);
        cairo_line_to(cr, corner.x + side * 30, corner.y - 24);
        cairo_line_to(cr, corner.x - side * 2, corner.y + 8);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    return c;
}

Canvas eyeshadow(const Rgb& colour) {
    Canvas c = canvasOf(kEyeLayer);
    cairo_t* cr = c.cr();
    for (double side : kSides) {
        const Eye eye = eyeIn(kEyeLayer, side);
        cairo_save(cr);
        // The lid: a wide arc over the eye, the eye itself left clear.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        shape::ellipse(cr, eye.centre.x + side * 6, eye.centre.y - eye.ry * 0.3, eye.rx * 1.55, eye.ry * 1.3);
        ellipseOf(cr, eye, 1.02);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, kEyeLayer.w, eye.centre.y + eye.ry * 0.15);
        cairo_clip(cr);
        Gradient::radial(eye.centre.x, eye.centre.y, eye.ry * 0.9, eye.centre.x, eye.centre.y - eye.ry * 0.2,
                         eye.ry * 1.75)
            .stop(0, colour.withAlpha(0.95))
            .stop(0.6, colour.withAlpha(0.8))
            .stop(1, colour.withAlpha(0))
            .paint(cr);
        cairo_restore(cr);
        sparkles(cr, eye);
    }
    return c;
}

Canvas lashes(int kind, int shapeNumber) {
    Canvas c = canvasOf(kEyeLayer);
    for (double side : kSides) eyeLashes(c.cr(), eyeIn(kEyeLayer, side), kind, shapeNumber);
    return c;
}

Canvas lipstick(const Rgb& colour) {
    Canvas c = canvasOf(kLipLayer);
    // A little below the mouth's line, clear of the nose.
    const Point lip = kLipLayer.local(kLip);
    lips(c.cr(), {lip.x, lip.y + kLipsBelowMouth}, 1.0, colour);
    return c;
}

Canvas emptyEyeLayer() {
    return canvasOf(kEyeLayer);
}

Canvas emptyLipLayer() {
    return canvasOf(kLipLayer);
}

Canvas pupilIcon(const Rgb& iris) {
    Canvas c(96, 76);
    cairo_t* cr = c.cr();
    // An almond eye, white, with the coloured iris in it.
    auto almond = [&] {
        cairo_move_to(cr, 6, 38);
        cairo_curve_to(cr, 26, 4, 70, 4, 90, 38);
        cairo_curve_to(cr, 70, 72, 26, 72, 6, 38);
        cairo_close_path(cr);
    };
    almond();
    shape::fillOutlined(cr, palette::white, palette::ink, 4);
    cairo_save(cr);
    almond();
    cairo_clip(cr);
    shape::circle(cr, 48, 38, 24);
    Gradient::radial(48, 44, 3, 48, 38, 24)
        .stop(0, iris.lighter(0.4))
        .stop(0.7, iris)
        .stop(1, iris.darker(0.35))
        .fill(cr);
    shape::circle(cr, 48, 38, 10);
    Rgb::hex(0x2E2238).use(cr);
    cairo_fill(cr);
    shape::circle(cr, 41, 30, 6);
    palette::white.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    return c;
}

Canvas eyeshadowIcon(const Rgb& colour) {
    Canvas c(90, 90);
    cairo_t* cr = c.cr();
    shape::circle(cr, 45, 45, 40);
    Gradient::linear(0, 5, 0, 85).stop(0, Rgb::hex(0xF1F3F5)).stop(1, Rgb::hex(0xADB5BD)).fillPreserve(cr);
    Rgb::hex(0x868E96).use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    shape::circle(cr, 45, 45, 31);
    Gradient::radial(38, 36, 4, 45, 45, 31).stop(0, colour.lighter(0.45)).stop(1, colour).fill(cr);
    palette::white.withAlpha(0.85).use(cr);
    shape::star(cr, 56, 34, 7, 2.5, 4);
    cairo_fill(cr);
    shape::star(cr, 36, 56, 4, 1.5, 4);
    cairo_fill(cr);
    return c;
}

Canvas eyelinerIcon(const Rgb& colour, bool none) {
    Canvas c(90, 90);
    cairo_t* cr = c.cr();
    shape::roundedRect(cr, 4, 4, 82, 82, 18);
    shape::fillOutlined(cr, palette::white, Rgb::hex(0xFFC9DE), 3);
    // A swoosh of liner, or for "none" a dashed swoosh crossed out.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 16, 60);
    cairo_curve_to(cr, 32, 34, 56, 30, 76, 24);
    if (none) {
        const double dash[] = {6, 8};
        cairo_set_dash(cr, dash, 2, 0);
        Rgb::hex(0xADB5BD).use(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        shape::circle(cr, 45, 45, 28);
        palette::red.use(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_move_to(cr, 25, 25);
        cairo_line_to(cr, 65, 65);
        cairo_stroke(cr);
        return c;
    }
    colour.use(cr);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    return c;
}

Canvas lashIcon(int shapeNumber) {
    Canvas c(96, 80);
    cairo_t* cr = c.cr();
    // A closed lid seen from the front with the lashes of this shape along it.
    // Small enough that the longest lashes, which sweep out to the right, stay in the picture.
    const Eye eye{{42, 56}, 26, 20, 1};
    cairo_move_to(cr, eye.at(M_PI).x, eye.at(M_PI).y);
    for (int i = 1; i <= 20; ++i) {
        const Point p = eye.at(M_PI - M_PI * i / 20);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_curve_to(cr, 60, 70, 24, 70, eye.at(M_PI).x, eye.at(M_PI).y);
    cairo_close_path(cr);
    shape::fillOutlined(cr, lidSkin(), palette::ink, 3);
    eyeLashes(cr, eye, 1, shapeNumber);
    return c;
}

Canvas eyelinerTip(const Rgb& colour, bool none) {
    Canvas c(30, 48);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 15, 2);
    cairo_curve_to(cr, 19, 14, 26, 30, 27, 46);
    cairo_line_to(cr, 3, 46);
    cairo_curve_to(cr, 4, 30, 11, 14, 15, 2);
    cairo_close_path(cr);
    const Rgb fill = none ? Rgb::hex(0xF1F3F5) : colour;
    shape::fillOutlined(cr, fill, none ? Rgb::hex(0xADB5BD) : colour.darker(0.35), 2);
    shape::shine(cr, 12, 28, 2.5, 9, 0.5);
    return c;
}

Canvas eyeshadowTip(const Rgb& colour) {
    Canvas c(46, 62);
    cairo_t* cr = c.cr();
    shape::ellipse(cr, 23, 31, 20, 28);
    shape::fillOutlined(cr, colour, colour.darker(0.3), 2.5);
    palette::white.withAlpha(0.35).use(cr);
    for (int i = 0; i < 7; ++i) {
        shape::circle(cr, 14 + (i * 7) % 20, 16 + (i * 11) % 30, 1.8);
        cairo_fill(cr);
    }
    shape::shine(cr, 16, 20, 5, 9, 0.4);
    return c;
}

Canvas lashTip(int kind, int shapeNumber) {
    Canvas c(36, 64);
    cairo_t* cr = c.cr();
    // A wand's spiral of bristles: longer bristles for the longer lash shapes.
    const double reach = 10 + 2.5 * shapeNumber + (kind == 3 ? 3 : 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.2);
    kLashColour.use(cr);
    for (int i = 0; i < 14; ++i) {
        const double y = 6 + i * 4, taper = 1 - std::abs(i - 6.5) / 9.0;
        cairo_move_to(cr, 18 - reach * taper, y + 2);
        cairo_line_to(cr, 18 + reach * taper, y - 2);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    Rgb::hex(0x868E96).use(cr);
    cairo_move_to(cr, 18, 4);
    cairo_line_to(cr, 18, 62);
    cairo_stroke(cr);
    return c;
}

}  // namespace assetgen::makeup::art
