// Whack-a-mole, in "minigame/dishu/": a garden lawn behind ten molehills, the moles and bombs that
// pop out of them, the toy hammer, the "+1" pop-up, the clock and score plates, the pause button,
// the pause and result dialogs, the two bursts and the three sounds.
//
// Each hole is three things in the layout, drawn back to front: the far rim with the dark
// opening, the empty node "dishu<n>" at the opening's middle (the game puts a mole there), and the
// heap of earth in front. A mole's picture stands on its bottom edge with empty room above it, so
// when the game lifts it 80 points the head and paws show above the heap, and at rest it is hidden.
#include <string>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "pack/Random.h"
#include "paint/Canvas.h"
#include "paint/Emoji.h"
#include "paint/Scenery.h"
#include "paint/Shapes.h"
#include "parts/minigame/MiniGameArt.h"
#include "sound/Synth.h"

namespace assetgen {
namespace {

constexpr int kW = 680, kH = 1024;
constexpr int kHoleW = 200, kHoleH = 160;
constexpr int kMoleW = 150, kMoleH = 170;
const Rgb kEarth = Rgb::hex(0x9A6A45);

// Holes 1 to 10, back row first, in design points (y up).
constexpr double kHoles[10][2] = {{130, 640}, {340, 640}, {550, 640}, {235, 490}, {445, 490},
                                  {130, 340}, {340, 340}, {550, 340}, {235, 190}, {445, 190}};

Canvas holeBack() {
    Canvas c(kHoleW, kHoleH);
    cairo_t* cr = c.cr();
    shape::ellipse(cr, 100, 80, 88, 38);
    shape::fillOutlined(cr, kEarth, kEarth.darker(0.35), 4);
    shape::ellipse(cr, 100, 84, 70, 26);
    Rgb::hex(0x3B2418).use(cr);
    cairo_fill(cr);
    return c;
}

// The heap in front of the opening; its top edge crosses the opening just above its middle.
Canvas holeFront() {
    Canvas c(kHoleW, kHoleH);
    cairo_t* cr = c.cr();
    auto heap = [&] {
        cairo_move_to(cr, 8, 92);
        cairo_curve_to(cr, 40, 68, 160, 68, 192, 92);
        cairo_curve_to(cr, 204, 118, 178, 150, 100, 152);
        cairo_curve_to(cr, 22, 150, -4, 118, 8, 92);
        cairo_close_path(cr);
    };
    heap();
    shape::fillSoft(cr, kEarth.lighter(0.1), 70, 152, 5);
    Random random(41);
    for (int i = 0; i < 14; ++i) {
        // Named in turn, so the pack does not depend on the compiler's order of arguments.
        const double r = random.between(3, 6), y = random.between(96, 140), x = random.between(30, 170);
        shape::circle(cr, x, y, r);
        kEarth.darker(0.25).withAlpha(0.6).use(cr);
        cairo_fill(cr);
    }
    // Grass tufts at the heap's foot.
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rgb::hex(0x3FA34D).use(cr);
    for (double x : {20.0, 36.0, 164.0, 180.0}) {
        cairo_move_to(cr, x, 146);
        cairo_line_to(cr, x - 6, 128);
        cairo_move_to(cr, x, 146);
        cairo_line_to(cr, x + 5, 126);
    }
    cairo_stroke(cr);
    return c;
}

Canvas molePicture() {
    Canvas c(kMoleW, kMoleH);
    minigame::mole(c.cr(), kMoleW / 2.0, kMoleH + 2, 116);
    return c;
}

Canvas bombPicture() {
    Canvas c(kMoleW, kMoleH);
    emoji::draw(c.cr(), minigame::kBombGlyph, kMoleW / 2.0, 124, 92);
    return c;
}

void moleIcon(cairo_t* cr, double cx, double cy, double size) {
    minigame::mole(cr, cx, cy + size * 0.45, size);
}

// A toy hammer held by the end of its handle, the picture's bottom right corner; its head is at
// the top left, so the game's swing about that corner brings the head down on the mole.
Canvas hammer() {
    Canvas c(170, 170);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 160, 160);
    cairo_line_to(cr, 58, 58);
    cairo_set_line_width(cr, 20);
    Rgb::hex(0xC98A0B).use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 12);
    palette::yellow.use(cr);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4);
    shape::roundedRect(cr, -58, -30, 116, 60, 22);
    shape::fillSoft(cr, palette::red, -30, 30, 5);
    for (double x : {-58.0, 40.0}) {
        shape::roundedRect(cr, x, -32, 18, 64, 8);
        shape::fillOutlined(cr, palette::yellow, palette::orange.darker(0.3), 4);
    }
    shape::shine(cr, -10, -16, 26, 7, 0.6);
    cairo_restore(cr);
    return c;
}

// A mown lawn in stripes, a white picket fence along the top and flowers along its foot.
Canvas lawn() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    scenery::sky(cr, kW, kH, Rgb::hex(0x9BE07F), Rgb::hex(0x6CC765));
    for (int i = 0; i < 8; i += 2) {
        cairo_rectangle(cr, i * 85, 0, 85, kH);
        Rgb::hex(0xFFFFFF, 0.08).use(cr);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, kW, 70);
    palette::sky.use(cr);
    cairo_fill(cr);
    for (int x = 10; x < kW; x += 44) {
        cairo_move_to(cr, x, 130);
        cairo_line_to(cr, x, 40);
        cairo_line_to(cr, x + 15, 24);
        cairo_line_to(cr, x + 30, 40);
        cairo_line_to(cr, x + 30, 130);
        cairo_close_path(cr);
        shape::fillOutlined(cr, palette::white, Rgb::hex(0xC9C1B6), 3);
    }
    for (double y : {56.0, 104.0}) {
        cairo_rectangle(cr, 0, y, kW, 12);
        shape::fillOutlined(cr, palette::white, Rgb::hex(0xC9C1B6), 3);
    }
    Random random(43);
    scenery::meadowFlowers(cr, 0, 130, kW, 40, 24, random);
    scenery::meadowFlowers(cr, 0, 960, kW, 60, 16, random);
    return c;
}

Sound bonk() {
    Sound s(0.5);
    Random random(42);
    synth::play(s, {0, 0.08, 520, 180, synth::Wave::Sine, {0.001, 0.06, 0.2, 0.05}, 0.9});
    synth::noise(s, {0, 0.05, 200, 2000, 0.5}, random);
    // A squeak of surprise.
    synth::play(s, {0.09, 0.18, 1400, 2100, synth::Wave::Triangle, {0.01, 0.08, 0.6, 0.08}, 0.35, 9, 0.4});
    s.normalize(0.85);
    return s;
}

void build(Pack& pack) {
    const std::string f = "minigame/dishu/";
    pack.addPicture(f + "bg.png", lawn());
    pack.addPicture(f + "keng.png", holeBack());
    pack.addPicture(f + "tu.png", holeFront());
    pack.addPicture(f + "dishu1.png", molePicture());
    pack.addPicture(f + "zhadan.png", bombPicture());
    pack.addPicture(f + "dadishu1.png", hammer());

    Layout background(f + "dadishu_bg.csb");
    background.sprite("bg", f + "bg.png").at(kW / 2.0, kH / 2.0);
    pack.addLayout(background);

    Layout board(f + "dadishu.csb");
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i + 1);
        const double x = kHoles[i][0], y = kHoles[i][1];
        board.sprite("keng" + n, f + "keng.png").at(x, y);
        board.node("dishu" + n).at(x, y);
        board.sprite("tu" + n, f + "tu.png").at(x, y);
    }
    minigame::addScoreboard(pack, board, f);
    pack.addLayout(board);

    minigame::addDialogs(pack, {"minigame/dishu", moleIcon, palette::green.darker(0.15)});
    pack.addEmitter(f + "jida.plist", minigame::hitBurst());
    pack.addEmitter(f + "baozha.plist", minigame::blast());
    pack.addSound(f + "dadishu.mp3", bonk());
    pack.addSound(f + "zhadan.mp3", minigame::boom());
    pack.addSound(f + "guoguan.mp3", minigame::fanfare());
}

const PartRegistration registration("minigame-whack", build);

}  // namespace
}  // namespace assetgen
