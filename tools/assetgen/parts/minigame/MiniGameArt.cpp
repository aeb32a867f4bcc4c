#include "parts/minigame/MiniGameArt.h"

#include <cmath>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/Random.h"
#include "paint/Button.h"
#include "paint/Cartoon.h"
#include "paint/Cat.h"
#include "paint/Emoji.h"
#include "paint/Icons.h"
#include "paint/Lettering.h"
#include "paint/Pictograms.h"
#include "paint/Shapes.h"
#include "sound/Synth.h"

namespace assetgen::minigame {
namespace {

constexpr char32_t kClockGlyph = 0x23F0;
constexpr char32_t kStarGlyph = 0x2B50;
constexpr double kDigitSize = 50;
const Rgb kMoleFur = Rgb::hex(0x9C6B4E);
const Rgb kMolePink = Rgb::hex(0xFF9EAF);
const Rgb kWicker = Rgb::hex(0xE0A458);
const Rgb kPlate = Rgb::hex(0x2F3559);

void eye(cairo_t* cr, double cx, double cy, double r) {
    shape::circle(cr, cx, cy, r);
    palette::ink.use(cr);
    cairo_fill(cr);
    shape::circle(cr, cx - r * 0.3, cy - r * 0.35, r * 0.38);
    palette::white.use(cr);
    cairo_fill(cr);
}

// The weave: rows of short arcs, alternately offset, over whatever path is clipped.
void weave(cairo_t* cr, double x, double y, double w, double h, const Rgb& line) {
    cairo_set_line_width(cr, 3);
    line.use(cr);
    const double row = 18, stitch = 26;
    for (int r = 0; y + r * row < y + h; ++r) {
        const double ry = y + r * row + row / 2;
        for (double sx = x - stitch + (r % 2) * stitch / 2; sx < x + w; sx += stitch) {
            cairo_move_to(cr, sx, ry);
            cairo_curve_to(cr, sx + stitch * 0.3, ry - 6, sx + stitch * 0.7, ry - 6, sx + stitch, ry);
        }
    }
    cairo_stroke(cr);
}

Canvas roundButton(const Rgb& colour, const button::IconPainter& icon) {
    return button::face(130, colour, icon);
}

Canvas card(int w, int h, const Rgb& edge, const std::string& title) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    shape::softShadow(
        cr, [&] { shape::roundedRect(cr, 14, 14, w - 28, h - 28, 48); }, 0, 8, 10);
    shape::roundedRect(cr, 14, 10, w - 28, h - 28, 48);
    shape::fillOutlined(cr, palette::cream, edge, 10);
    // The title in the card's edge colour, darkened so it reads inside its white outline.
    lettering::heading(cr, title, w / 2.0, 76, {58, edge.darker(0.35), palette::white, 10, true});
    return c;
}

Canvas pauseCard(const GameDialogs& game) {
    Canvas c = card(520, 420, game.colour, "Paused");
    cairo_t* cr = c.cr();
    cat::portrait(cr, {260, 210}, 62, cat::colours(1), cat::Eyes::Closed);
    lettering::draw(cr, "z", 350, 150, {40, palette::blue, palette::white, 6, false});
    lettering::draw(cr, "z", 378, 118, {30, palette::blue, palette::white, 5, false});
    return c;
}

// The result card: the game's picture and the coin, each with room at its right for its text.
Canvas resultCard(const GameDialogs& game) {
    Canvas c = card(540, 440, game.colour, "Well done!");
    cairo_t* cr = c.cr();
    for (double y : {170.0, 290.0}) {
        shape::roundedRect(cr, 60, y - 52, 420, 104, 52);
        palette::white.use(cr);
        cairo_fill(cr);
    }
    game.icon(cr, 130, 170, 90);
    coin(cr, 130, 290, 42);
    lettering::draw(cr, "+", 225, 290, {56, palette::orange, palette::white, 8, false});
    return c;
}

// A dark rounded plate with a glyph at its left, for a clock or score text to sit on.
Canvas plate(int width, int height, char32_t glyph) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    shape::roundedRect(cr, 3, 3, width - 6, height - 6, height * 0.3);
    shape::fillOutlined(cr, kPlate, palette::white, 5);
    // A faint grid of dots, as on a scoreboard.
    Rgb::hex(0x454C7A).use(cr);
    for (double y = 14; y < height - 10; y += 10)
        for (double x = height; x < width - 12; x += 10) shape::circle(cr, x, y, 1.6);
    cairo_fill(cr);
    shape::circle(cr, height / 2.0, height / 2.0, height * 0.36);
    palette::white.use(cr);
    cairo_fill(cr);
    emoji::draw(cr, glyph, height / 2.0, height / 2.0, height * 0.56);
    return c;
}

Canvas pauseButton() {
    return button::face(100, palette::blue, [](cairo_t* cr, double cx, double cy, double size) {
        for (double dx : {-0.2, 0.2}) {
            shape::roundedRect(cr, cx + dx * size - size * 0.11, cy - size * 0.3, size * 0.22, size * 0.6,
                               size * 0.08);
            shape::fillOutlined(cr, palette::white, palette::blue.darker(0.4), 3);
        }
    });
}

Canvas plusOne() {
    Canvas c(120, 90);
    lettering::draw(c.cr(), "+1", 60, 45, {70, palette::yellow, palette::orange.darker(0.2), 9, true});
    return c;
}

}  // namespace

void mole(cairo_t* cr, double cx, double bottom, double width) {
    const double s = width / 120.0;
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    cairo_scale(cr, s, s);
    // Ears, then the dome of the body standing on the bottom edge.
    for (double ex : {-44.0, 44.0}) {
        shape::circle(cr, ex, -84, 13);
        shape::fillOutlined(cr, kMoleFur, kMoleFur.darker(0.4), 4);
        shape::circle(cr, ex, -84, 6);
        kMolePink.use(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, -58, 0);
    cairo_line_to(cr, -58, -45);
    cairo_curve_to(cr, -58, -108, 58, -108, 58, -45);
    cairo_line_to(cr, 58, 0);
    cairo_close_path(cr);
    shape::fillSoft(cr, kMoleFur, -100, 0, 5);
    shape::ellipse(cr, 0, -28, 36, 26);
    Rgb::hex(0xE8C9A8).use(cr);
    cairo_fill(cr);
    eye(cr, -20, -62, 8);
    eye(cr, 20, -62, 8);
    for (double side : {-1.0, 1.0}) {
        shape::ellipse(cr, side * 34, -44, 9, 6);
        kMolePink.withAlpha(0.6).use(cr);
        cairo_fill(cr);
        cairo_set_line_width(cr, 2.5);
        palette::ink.withAlpha(0.6).use(cr);
        for (double dy : {-4.0, 4.0}) {
            cairo_move_to(cr, side * 16, -42 + dy * 0.5);
            cairo_line_to(cr, side * 46, -44 + dy * 2);
        }
        cairo_stroke(cr);
    }
    // A big pink nose and two buck teeth.
    shape::ellipse(cr, 0, -44, 13, 10);
    shape::fillOutlined(cr, kMolePink, kMolePink.darker(0.35), 3);
    shape::shine(cr, -4, -48, 5, 3, 0.7);
    shape::roundedRect(cr, -9, -34, 18, 13, 3);
    shape::fillOutlined(cr, palette::white, palette::ink.withAlpha(0.5), 2);
    cairo_move_to(cr, 0, -34);
    cairo_line_to(cr, 0, -21);
    cairo_stroke(cr);
    // Paws resting on the hole's edge.
    for (double px : {-38.0, 38.0}) {
        shape::ellipse(cr, px, -22, 18, 10);
        shape::fillOutlined(cr, kMolePink, kMolePink.darker(0.35), 3);
    }
    cairo_restore(cr);
}

void basketBack(cairo_t* cr, double cx, double cy, double rx, double ry) {
    shape::ellipse(cr, cx, cy, rx, ry);
    shape::fillOutlined(cr, kWicker.darker(0.15), kWicker.darker(0.45), 6);
    shape::ellipse(cr, cx, cy + ry * 0.15, rx * 0.88, ry * 0.72);
    Rgb::hex(0x6E4424).use(cr);
    cairo_fill(cr);
}

void basketFront(cairo_t* cr, double x, double y, double w, double h, double mouth) {
    auto body = [&] {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w * 0.1, y + mouth * 1.33, x + w * 0.9, y + mouth * 1.33, x + w, y);
        cairo_line_to(cr, x + w * 0.88, y + h - 16);
        cairo_curve_to(cr, x + w * 0.86, y + h, x + w * 0.14, y + h, x + w * 0.12, y + h - 16);
        cairo_close_path(cr);
    };
    body();
    shape::fillSoft(cr, kWicker, y, y + h, 0);
    cairo_save(cr);
    body();
    cairo_clip(cr);
    weave(cr, x, y + mouth, w, h, kWicker.darker(0.3));
    cairo_restore(cr);
    body();
    cairo_set_line_width(cr, 6);
    kWicker.darker(0.45).use(cr);
    cairo_stroke(cr);
    // The front of the rim, a thick rope along the mouth.
    cairo_move_to(cr, x + 2, y + 2);
    cairo_curve_to(cr, x + w * 0.1, y + mouth * 1.33, x + w * 0.9, y + mouth * 1.33, x + w - 2, y + 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 14);
    kWicker.darker(0.2).use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6);
    kWicker.lighter(0.3).use(cr);
    cairo_stroke(cr);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    shape::circle(cr, cx, cy, r);
    shape::fillOutlined(cr, Rgb::hex(0xFFC933), Rgb::hex(0xC98A0B), r * 0.12);
    shape::circle(cr, cx, cy, r * 0.72);
    cairo_set_line_width(cr, r * 0.07);
    Rgb::hex(0xE0A100).use(cr);
    cairo_stroke(cr);
    cartoon::pawPrint(cr, cx, cy, r * 0.9, Rgb::hex(0xE0A100));
    shape::shine(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.16, 0.6);
}

void addScoreboard(Pack& pack, Layout& board, const std::string& folder) {
    pack.addPicture(folder + "A2.png", pauseButton());
    pack.addPicture(folder + "plus.png", plusOne());
    pack.addPicture(folder + "clock_bg.png", plate(230, 84, kClockGlyph));
    pack.addPicture(folder + "score_bg.png", plate(200, 84, kStarGlyph));
    board.sprite("shijianbg", folder + "clock_bg.png").at(160, 930);
    board.label("shijian", "01:00").at(190, 930).fontSize(kDigitSize).textColor(255, 214, 59);
    board.sprite("scorebg", folder + "score_bg.png").at(410, 930);
    board.label("score", "0").at(440, 930).fontSize(kDigitSize).textColor(255, 214, 59);
}

void addDialogs(Pack& pack, const GameDialogs& game) {
    const std::string& f = game.folder;
    pack.addPicture(f + "/pause_bg.png", pauseCard(game));
    pack.addPicture(f + "/gameover_bg.png", resultCard(game));
    pack.addPicture(f + "/btn_back.png", roundButton(palette::orange, pictogram::map));
    pack.addPicture(f + "/btn_goon.png",
                    roundButton(palette::green, [](cairo_t* cr, double cx, double cy, double s) {
                        icon::arrow(cr, cx + s * 0.05, cy, s, icon::Direction::Right);
                    }));
    pack.addPicture(f + "/btn_again.png", roundButton(palette::blue, pictogram::again));

    Layout pause(f + "/pause.csb");
    pause.sprite("bg", f + "/pause_bg.png").at(340, 560);
    pause.sprite("back", f + "/btn_back.png").at(230, 330).z(1);
    pause.sprite("goon", f + "/btn_goon.png").at(450, 330).z(1);
    pack.addLayout(pause);

    Layout over(f + "/gameover.csb");
    over.sprite("bg", f + "/gameover_bg.png").at(340, 560);
    // The card's rows lie 170 and 290 below its top edge (780).
    over.label("score", "0").at(330, 610).anchor(0, 0.5).fontSize(64).textColor(74, 59, 82).z(1);
    over.label("coin", "0").at(330, 490).anchor(0, 0.5).fontSize(64).textColor(201, 138, 11).z(1);
    over.sprite("back", f + "/btn_back.png").at(230, 330).z(1);
    over.sprite("again", f + "/btn_again.png").at(450, 330).z(1);
    pack.addLayout(over);
}

Emitter hitBurst() {
    Emitter e;
    e.lifespan = {0.6, 0.2};
    e.burst(28, 0.08);
    e.angle = {90, 180};
    e.speed = {320, 80};
    e.gravityY = -300;
    e.startSize = {40, 12};
    e.finishSize = {10, 4};
    e.rotationStart = {0, 180};
    e.rotationEnd = {360, 180};
    e.startColor = {1, 0.95, 0.5, 1};
    e.startColorVariance = {0, 0.05, 0.3, 0};
    e.finishColor = {1, 0.6, 0.3, 0};
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOne;
    e.textureFileName = "xingxing.png";
    return e;
}

Emitter blast() {
    Emitter e;
    e.lifespan = {0.8, 0.25};
    e.burst(90, 0.1);
    e.angle = {90, 180};
    e.speed = {300, 120};
    e.radialAcceleration = {-150, 40};
    e.startSize = {70, 20};
    e.finishSize = {20, 10};
    e.startColor = {1, 0.75, 0.2, 1};
    e.startColorVariance = {0, 0.2, 0.2, 0};
    e.finishColor = {0.55, 0.45, 0.45, 0};
    e.sourceVarianceX = e.sourceVarianceY = 14;
    e.blendSource = Emitter::kSrcAlpha;
    e.blendDestination = Emitter::kOneMinusSrcAlpha;
    e.textureFileName = "particle/yuan.png";
    return e;
}

Sound boom() {
    Sound s(1.2);
    Random random(31);
    synth::play(s, {0, 0.6, 110, 32, synth::Wave::Sine, {0.002, 0.35, 0.3, 0.3}, 0.9});
    synth::noise(s, {0, 0.9, 40, 900, 0.9}, random);
    synth::noise(s, {0, 0.12, 800, 5000, 0.5}, random);
    s.normalize(0.85);
    return s;
}

Sound fanfare() {
    Sound s(1.8);
    const int notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        synth::play(s, {i * 0.13,
                        i == 3 ? 0.8 : 0.11,
                        synth::midiHz(notes[i]),
                        0,
                        synth::Wave::Square,
                        {0.005, 0.1, 0.6, 0.25},
                        0.25});
    synth::bell(s, 0.39, synth::midiHz(91), 1.2, 0.35);
    s.normalize(0.85);
    return s;
}

}  // namespace assetgen::minigame
