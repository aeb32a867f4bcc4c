#include "paint/Cartoon.h"

#include <cmath>

#include "paint/Shapes.h"

namespace assetgen::cartoon {

namespace {
const CatLook kLooks[] = {
    {Rgb::hex(0xFFB45E), Rgb::hex(0xEE8A3C), Rgb::hex(0xFFF1DE), Rgb::hex(0xFFB3C1), Rgb::hex(0x6CCB5F),
     Rgb::hex(0xFF8A9B), true},
    {Rgb::hex(0xB9C6DA), Rgb::hex(0x8D9CB8), Rgb::hex(0xF1F4FA), Rgb::hex(0xFFB8CB), Rgb::hex(0x5AAEF0),
     Rgb::hex(0xF7879E), true},
    {Rgb::hex(0xFFF3E2), Rgb::hex(0xF2D3AE), Rgb::hex(0xFFFFFF), Rgb::hex(0xFFAFC2), Rgb::hex(0xF2A93B),
     Rgb::hex(0xFF8FA5), false},
};

void ear(cairo_t* cr, double cx, double cy, double r, double side, const CatLook& look) {
    // A rounded triangle standing on the head's upper edge, its tip leaning outwards.
    const double ax = cx + side * r * 0.98, ay = cy - r * 0.15;  // outer foot
    const double bx = cx + side * r * 0.22, by = cy - r * 0.78;  // inner foot
    const double tx = cx + side * r * 0.92, ty = cy - r * 1.22;  // tip
    auto path = [&](double k) {  // k < 1 shrinks the ear towards its middle (the inner ear)
        const double mx = (ax + bx + tx) / 3, my = (ay + by + ty) / 3;
        auto px = [&](double x) { return mx + (x - mx) * k; };
        auto py = [&](double y) { return my + (y - my) * k; };
        cairo_move_to(cr, px(ax), py(ay));
        cairo_curve_to(cr, px(ax + side * r * 0.02), py(ay - r * 0.5), px(tx + side * r * 0.05),
                       py(ty + r * 0.12), px(tx), py(ty));
        cairo_curve_to(cr, px(tx - side * r * 0.1), py(ty + r * 0.02), px(bx + side * r * 0.2),
                       py(by - r * 0.2), px(bx), py(by));
        cairo_close_path(cr);
    };
    path(1.0);
    shape::fillOutlined(cr, look.fur, look.fur.darker(0.38), r * 0.06);
    path(0.55);
    look.innerEar.use(cr);
    cairo_fill(cr);
}

void eye(cairo_t* cr, double x, double y, double r, const CatLook& look, Eyes eyes) {
    const Rgb ink = palette::ink;
    if (eyes == Eyes::Open) {
        shape::ellipse(cr, x, y, r * 0.18, r * 0.22);
        ink.use(cr);
        cairo_fill(cr);
        shape::ellipse(cr, x, y + r * 0.04, r * 0.145, r * 0.16);
        look.iris.use(cr);
        cairo_fill(cr);
        shape::ellipse(cr, x, y + r * 0.05, r * 0.085, r * 0.12);
        ink.use(cr);
        cairo_fill(cr);
        shape::circle(cr, x - r * 0.06, y - r * 0.08, r * 0.06);
        shape::circle(cr, x + r * 0.07, y + r * 0.08, r * 0.03);
        palette::white.use(cr);
        cairo_fill(cr);
        return;
    }
    cairo_set_line_width(cr, r * 0.055);
    ink.use(cr);
    if (eyes == Eyes::Closed)  // resting lids: a gentle downward curve
        cairo_arc_negative(cr, x, y - r * 0.06, r * 0.13, M_PI * 0.85, M_PI * 0.15);
    else  // a smile of the eyes: an upward arch
        cairo_arc(cr, x, y + r * 0.05, r * 0.13, M_PI * 1.15, M_PI * 1.85);
    cairo_stroke(cr);
}
}  // namespace

const CatLook& catLook(int variant) {
    return kLooks[(variant >= 1 && variant <= 3) ? variant - 1 : 0];
}

void catHead(cairo_t* cr, double cx, double cy, double r, const CatLook& look, Eyes eyes) {
    const double line = r * 0.06;
    ear(cr, cx, cy, r, -1, look);
    ear(cr, cx, cy, r, 1, look);

    auto head = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy - r * 0.78);
        cairo_curve_to(cr, cx + r * 0.75, cy - r * 0.8, cx + r * 1.05, cy - r * 0.35, cx + r * 1.05,
                       cy + r * 0.12);
        cairo_curve_to(cr, cx + r * 1.05, cy + r * 0.62, cx + r * 0.6, cy + r * 0.8, cx, cy + r * 0.8);
        cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.8, cx - r * 1.05, cy + r * 0.62, cx - r * 1.05,
                       cy + r * 0.12);
        cairo_curve_to(cr, cx - r * 1.05, cy - r * 0.35, cx - r * 0.75, cy - r * 0.8, cx, cy - r * 0.78);
        cairo_close_path(cr);
    };
    head();
    shape::fillSoft(cr, look.fur, cy - r * 0.8, cy + r * 0.8, 0);
    if (look.striped) {
        cairo_save(cr);
        head();
        cairo_clip(cr);
        look.stripes.use(cr);
        for (int i = -1; i <= 1; ++i) {
            const double x = cx + i * r * 0.22;
            cairo_move_to(cr, x - r * 0.07, cy - r * 0.82);
            cairo_line_to(cr, x + r * 0.07, cy - r * 0.82);
            cairo_line_to(cr, x + r * 0.02, cy - r * (i == 0 ? 0.45 : 0.55));
            cairo_line_to(cr, x - r * 0.02, cy - r * (i == 0 ? 0.45 : 0.55));
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 2; ++i) {
                const double y = cy + r * (0.0 + i * 0.18);
                cairo_move_to(cr, cx + side * r * 1.1, y - r * 0.06);
                cairo_line_to(cr, cx + side * r * 0.78, y);
                cairo_line_to(cr, cx + side * r * 1.1, y + r * 0.06);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
        cairo_restore(cr);
    }
    head();
    cairo_set_line_width(cr, line);
    look.fur.darker(0.38).use(cr);
    cairo_stroke(cr);

    shape::ellipse(cr, cx, cy + r * 0.38, r * 0.42, r * 0.3);
    look.muzzle.withAlpha(0.9).use(cr);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        shape::ellipse(cr, cx + side * r * 0.62, cy + r * 0.36, r * 0.17, r * 0.11);
        Rgb::hex(0xFF8FA8, 0.45).use(cr);
        cairo_fill(cr);
        eye(cr, cx + side * r * 0.42, cy + r * 0.05, r, look, eyes);
    }

    // Nose, mouth and whiskers.
    cairo_move_to(cr, cx - r * 0.09, cy + r * 0.25);
    cairo_curve_to(cr, cx - r * 0.09, cy + r * 0.2, cx + r * 0.09, cy + r * 0.2, cx + r * 0.09,
                   cy + r * 0.25);
    cairo_curve_to(cr, cx + r * 0.09, cy + r * 0.3, cx + r * 0.02, cy + r * 0.35, cx, cy + r * 0.35);
    cairo_curve_to(cr, cx - r * 0.02, cy + r * 0.35, cx - r * 0.09, cy + r * 0.3, cx - r * 0.09,
                   cy + r * 0.25);
    cairo_close_path(cr);
    shape::fillOutlined(cr, look.nose, look.nose.darker(0.3), r * 0.025);
    cairo_set_line_width(cr, r * 0.035);
    palette::ink.withAlpha(0.85).use(cr);
    cairo_move_to(cr, cx, cy + r * 0.35);
    cairo_line_to(cr, cx, cy + r * 0.42);
    cairo_move_to(cr, cx - r * 0.15, cy + r * 0.42);
    cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.5, cx - r * 0.02, cy + r * 0.48, cx, cy + r * 0.42);
    cairo_curve_to(cr, cx + r * 0.02, cy + r * 0.48, cx + r * 0.1, cy + r * 0.5, cx + r * 0.15,
                   cy + r * 0.42);
    cairo_stroke(cr);
    cairo_set_line_width(cr, r * 0.02);
    palette::ink.withAlpha(0.5).use(cr);
    for (int side = -1; side <= 1; side += 2)
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + side * r * 0.5, cy + r * (0.34 + i * 0.06));
            cairo_line_to(cr, cx + side * r * 1.0, cy + r * (0.3 + i * 0.13));
        }
    cairo_stroke(cr);
}

void sittingCat(cairo_t* cr, double cx, double baseY, double height, const CatLook& look, Eyes eyes) {
    const double r = height * 0.27;  // head radius
    const double headY = baseY - height + r * 1.1;
    const double line = r * 0.06;
    const Rgb outline = look.fur.darker(0.38);

    // Tail: a thick curl around the right side, drawn first so the body covers its root.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto tail = [&] {
        cairo_move_to(cr, cx + r * 0.5, baseY - r * 0.15);
        cairo_curve_to(cr, cx + r * 1.7, baseY - r * 0.05, cx + r * 1.75, baseY - r * 1.0, cx + r * 1.35,
                       baseY - r * 1.45);
    };
    tail();
    cairo_set_line_width(cr, r * 0.42 + line * 2);
    outline.use(cr);
    cairo_stroke(cr);
    tail();
    cairo_set_line_width(cr, r * 0.42);
    (look.striped ? look.stripes : look.fur).use(cr);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Body: a soft pear from under the head to the base.
    auto body = [&] {
        cairo_move_to(cr, cx, headY + r * 0.5);
        cairo_curve_to(cr, cx + r * 0.75, headY + r * 0.5, cx + r * 1.15, baseY - r * 0.4, cx + r * 1.0,
                       baseY - r * 0.08);
        cairo_curve_to(cr, cx + r * 0.9, baseY, cx - r * 0.9, baseY, cx - r * 1.0, baseY - r * 0.08);
        cairo_curve_to(cr, cx - r * 1.15, baseY - r * 0.4, cx - r * 0.75, headY + r * 0.5, cx,
                       headY + r * 0.5);
        cairo_close_path(cr);
    };
    body();
    shape::fillSoft(cr, look.fur, headY + r * 0.5, baseY, line);
    shape::ellipse(cr, cx, baseY - r * 0.75, r * 0.5, r * 0.6);
    look.muzzle.withAlpha(0.85).use(cr);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        shape::ellipse(cr, cx + side * r * 0.38, baseY - r * 0.12, r * 0.3, r * 0.2);
        shape::fillOutlined(cr, look.muzzle, outline, line);
        cairo_set_line_width(cr, line * 0.7);
        outline.use(cr);
        for (int toe = -1; toe <= 1; toe += 2) {
            cairo_move_to(cr, cx + side * r * 0.38 + toe * r * 0.09, baseY - r * 0.05);
            cairo_line_to(cr, cx + side * r * 0.38 + toe * r * 0.09, baseY - r * 0.15);
        }
        cairo_stroke(cr);
    }
    catHead(cr, cx, headY, r, look, eyes);
}

void balloon(cairo_t* cr, double cx, double cy, double r, const Rgb& color, double stringLength) {
    const double knotY = cy + r * 1.15;
    cairo_set_line_width(cr, std::max(1.5, r * 0.05));
    palette::ink.withAlpha(0.6).use(cr);
    cairo_move_to(cr, cx, knotY + r * 0.08);
    cairo_curve_to(cr, cx - r * 0.35, knotY + stringLength * 0.35, cx + r * 0.35, knotY + stringLength * 0.65,
                   cx, knotY + stringLength);
    cairo_stroke(cr);

    auto shapePath = [&] {
        cairo_move_to(cr, cx, knotY - r * 0.05);
        cairo_curve_to(cr, cx - r * 0.6, knotY - r * 0.2, cx - r * 1.0, cy + r * 0.5, cx - r * 1.0,
                       cy - r * 0.1);
        cairo_curve_to(cr, cx - r * 1.0, cy - r * 0.75, cx - r * 0.55, cy - r * 1.1, cx, cy - r * 1.1);
        cairo_curve_to(cr, cx + r * 0.55, cy - r * 1.1, cx + r * 1.0, cy - r * 0.75, cx + r * 1.0,
                       cy - r * 0.1);
        cairo_curve_to(cr, cx + r * 1.0, cy + r * 0.5, cx + r * 0.6, knotY - r * 0.2, cx, knotY - r * 0.05);
        cairo_close_path(cr);
    };
    shapePath();
    cairo_pattern_t* body =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, r * 0.1, cx, cy, r * 1.25);
    color.lighter(0.35).addStop(body, 0);
    color.addStop(body, 0.5);
    color.darker(0.18).addStop(body, 1);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    color.darker(0.3).use(cr);
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    // The knot.
    cairo_move_to(cr, cx - r * 0.13, knotY + r * 0.1);
    cairo_line_to(cr, cx + r * 0.13, knotY + r * 0.1);
    cairo_line_to(cr, cx, knotY - r * 0.06);
    cairo_close_path(cr);
    shape::fillOutlined(cr, color.darker(0.1), color.darker(0.3), r * 0.04);
    shape::shine(cr, cx - r * 0.42, cy - r * 0.5, r * 0.2, r * 0.32, 0.8);
}

void pawPrint(cairo_t* cr, double cx, double cy, double size, const Rgb& color, double rotationDeg) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotationDeg * M_PI / 180);
    const double s = size / 2;
    color.use(cr);
    shape::ellipse(cr, 0, s * 0.3, s * 0.5, s * 0.42);
    cairo_fill(cr);
    const double toes[4][2] = {{-0.62, -0.22}, {-0.22, -0.62}, {0.22, -0.62}, {0.62, -0.22}};
    for (const auto& t : toes) {
        shape::ellipse(cr, t[0] * s, t[1] * s, s * 0.2, s * 0.25);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::cartoon
