// The opening screens: the studio logo, the loading picture that covers every scene switch,
// and the home screen (its background layout "kaichang_beijing.csb" and its foreground
// "kaichang.csb" with the falling title, the start button and the two host-page buttons).
#include <array>
#include <cmath>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Cartoon.h"
#include "paint/Cat.h"
#include "paint/Emoji.h"
#include "paint/Gradient.h"
#include "paint/Lettering.h"
#include "paint/Pictograms.h"
#include "paint/Scenery.h"
#include "paint/Shapes.h"

namespace assetgen {
namespace {

constexpr int kW = 680, kH = 1024;  // full-screen pictures match the design size
constexpr char32_t kBow = 0x1F380, kYarn = 0x1F9F6;

void softBackdrop(cairo_t* cr, const Rgb& middle, const Rgb& edge) {
    Gradient::radial(kW / 2.0, kH * 0.45, 40, kW / 2.0, kH * 0.45, kH * 0.75)
        .stop(0, middle)
        .stop(1, edge)
        .paint(cr);
}

void scatteredPaws(cairo_t* cr, const Rgb& color, uint64_t seed) {
    Random random(seed);
    for (int i = 0; i < 18; ++i) {
        // Named in turn, so the pack does not depend on the compiler's order of arguments.
        const double turn = random.between(-40, 40), size = random.between(34, 60);
        const double y = random.between(20, kH - 20), x = random.between(20, kW - 20);
        cartoon::pawPrint(cr, x, y, size, color, turn);
    }
}

// Shown alone on a white card, scaled to cover the screen for half a second.
Canvas logo() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    softBackdrop(cr, palette::white, palette::cream);
    shape::circle(cr, kW / 2.0, 450, 190);
    Rgb::hex(0xFFE3EC).use(cr);
    cairo_fill(cr);
    cat::portrait(cr, {kW / 2.0, 470}, 150, cat::colours(1), cat::Eyes::Happy);
    lettering::heading(cr, "Velk", kW / 2.0, 730, {140, palette::orange, palette::ink, 14, true});
    cartoon::pawPrint(cr, kW / 2.0 + 170, 650, 46, palette::pink, 20);
    return c;
}

Canvas loading() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    softBackdrop(cr, Rgb::hex(0xFFF0F7), Rgb::hex(0xE9D8FF));
    scatteredPaws(cr, palette::purple.withAlpha(0.18), 7);
    shape::ellipse(cr, kW / 2.0, 660, 170, 26);
    palette::ink.withAlpha(0.12).use(cr);
    cairo_fill(cr);
    cat::sitting(cr, kW / 2.0, 660, 360, cat::colours(1));
    lettering::heading(cr, "Loading...", kW / 2.0, 780,
                       {78, palette::white, palette::pink.darker(0.2), 14, true});
    return c;
}

Canvas homeBackground() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    scenery::sky(cr, kW, kH, Rgb::hex(0x7CCBFF), Rgb::hex(0xDDF3FF));
    scenery::sun(cr, 95, 120, 52);
    scenery::cloud(cr, 470, 190, 230);
    scenery::cloud(cr, 180, 330, 170);
    scenery::cloud(cr, 590, 420, 140);
    scenery::hill(cr, kW, kH, 700, 160, 610, Rgb::hex(0xA9E8A0));
    scenery::hill(cr, kW, kH, 760, 520, 660, Rgb::hex(0x86D97D));
    scenery::hill(cr, kW, kH, 860, 300, 800, Rgb::hex(0x69C964));
    Random random(11);
    scenery::meadowFlowers(cr, 20, 830, kW - 40, kH - 850, 26, random);
    return c;
}

Canvas title() {
    Canvas c(620, 330);
    cairo_t* cr = c.cr();
    lettering::heading(cr, "Velk", 310, 80, {96, palette::yellow, palette::orange.darker(0.4), 18, true});
    lettering::heading(cr, "Cat Care", 310, 225, {132, palette::white, Rgb::hex(0xE8538F), 24, true});
    for (const auto& s : {std::pair{60.0, 70.0}, std::pair{560.0, 60.0}, std::pair{590.0, 290.0}}) {
        shape::star(cr, s.first, s.second, 26, 11, 5, 12);
        shape::fillOutlined(cr, palette::yellow, palette::white, 5);
    }
    return c;
}

// A big round play button: the start of the game for a child who cannot read yet.
Canvas startButton() {
    return button::face(200, palette::green, [](cairo_t* cr, double cx, double cy, double size) {
        const double s = size * 0.62;
        cairo_move_to(cr, cx - s * 0.45, cy - s * 0.7);
        cairo_line_to(cr, cx + s * 0.75, cy);
        cairo_line_to(cr, cx - s * 0.45, cy + s * 0.7);
        cairo_close_path(cr);
        shape::fillOutlined(cr, palette::white, palette::ink.withAlpha(0.45), s * 0.12);
    });
}

// The star of the game, dressed up for the title: a bow by one ear, a ball of yarn to play
// with and a few hearts, so the screen says "a cat to look after" before any word is read.
Canvas homeCat() {
    Canvas c(400, 340);
    cairo_t* cr = c.cr();
    constexpr double cx = 200, base = 322, height = 300;
    shape::ellipse(cr, cx, base, 150, 16);
    palette::ink.withAlpha(0.15).use(cr);
    cairo_fill(cr);
    cat::sitting(cr, cx, base, height, cat::colours(1), cat::Eyes::Happy);
    const double r = height * 0.27, headY = base - height + r * 1.1;
    emoji::draw(cr, kBow, cx - r * 0.72, headY - r * 0.72, 64, -20);
    emoji::draw(cr, kYarn, cx - 150, base - 38, 76);
    for (const auto& h : {std::array{cx + 128, 70.0, 34.0}, std::array{cx + 162, 122.0, 22.0},
                          std::array{cx - 150, 96.0, 26.0}}) {
        shape::heart(cr, h[0], h[1], h[2]);
        shape::fillOutlined(cr, palette::pink, palette::white, 3);
    }
    return c;
}

void build(Pack& pack) {
    pack.addPicture("common/logo.png", logo());
    pack.addPicture("common/loading.png", loading());

    pack.addPicture("kaichang/beijing.png", homeBackground());
    pack.addPicture("kaichang/title.png", title());
    pack.addPicture("kaichang/start.png", startButton());
    pack.addPicture("kaichang/cat.png", homeCat());
    pack.addPicture("kaichang/common.png", button::face(120, palette::pink, pictogram::gift));
    pack.addPicture("kaichang/moregame.png", button::face(120, palette::yellow, pictogram::moreGames));

    Layout background("kaichang_beijing.csb");
    background.sprite("beijing", "kaichang/beijing.png").at(kW / 2.0, kH / 2.0);
    pack.addLayout(background);

    Layout home("kaichang.csb");
    home.sprite("cat", "kaichang/cat.png").at(340, 520);
    home.sprite("title", "kaichang/title.png").at(340, 835).z(1);
    home.sprite("start", "kaichang/start.png").at(340, 250).z(1);
    home.sprite("common", "kaichang/common.png").at(85, 85).z(1);
    home.sprite("moregame", "kaichang/moregame.png").at(595, 85).z(1);
    pack.addLayout(home);
}

const PartRegistration registration("title", build);

}  // namespace
}  // namespace assetgen
