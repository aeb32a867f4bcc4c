// The map's mini-game corner ("minigame/minigame.csb": the pulsing "minigame" button and the coin
// count "num" on its coin plate, in the bottom right corner the map leaves free) and the chooser
// ("minigame/selectgame.csb": a card with the two games as big picture tiles, "dadishu" for
// whack-a-mole and "jieshuiguo" for fruit catch, and the red "close" button).
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Emoji.h"
#include "paint/Gradient.h"
#include "paint/Icons.h"
#include "paint/Lettering.h"
#include "paint/Pictograms.h"
#include "paint/Shapes.h"
#include "parts/minigame/MiniGameArt.h"

namespace assetgen {
namespace {

constexpr char32_t kHammerGlyph = 0x1F528;
constexpr int kTileW = 250, kTileH = 300;
const char32_t kFallingFruit[] = {0x1F34E, 0x1F34C, 0x1F353};

// The corner's button: a round orange button with a game pad and a coin, and "Games" below.
Canvas cornerButton() {
    Canvas c(150, 168);
    cairo_t* cr = c.cr();
    button::round(cr, 75, 70, 67, palette::orange);
    pictogram::gamePad(cr, 75, 68, 84);
    minigame::coin(cr, 122, 26, 21);
    shape::roundedRect(cr, 16, 128, 118, 36, 18);
    shape::fillOutlined(cr, palette::purple, palette::white, 4);
    lettering::draw(cr, "Games", 75, 146, {26, palette::white, palette::purple.darker(0.4), 5, false});
    return c;
}

// The coin ends at x = 34 + 24 = 58, leaving the rest of the plate free for the number that the
// layout puts on top.
Canvas coinPlate() {
    Canvas c(180, 64);
    cairo_t* cr = c.cr();
    shape::roundedRect(cr, 4, 4, 172, 56, 28);
    shape::fillOutlined(cr, palette::cream, Rgb::hex(0xC98A0B), 5);
    minigame::coin(cr, 34, 32, 24);
    return c;
}

Canvas tile(const Rgb& top, const Rgb& bottom, const char* word) {
    Canvas c(kTileW, kTileH);
    cairo_t* cr = c.cr();
    shape::softShadow(
        cr, [&] { shape::roundedRect(cr, 8, 8, kTileW - 16, kTileH - 16, 32); }, 0, 6, 6);
    shape::roundedRect(cr, 8, 6, kTileW - 16, kTileH - 16, 32);
    Gradient::linear(0, 0, 0, kTileH).stop(0, top).stop(1, bottom).fillPreserve(cr);
    cairo_set_line_width(cr, 8);
    palette::white.use(cr);
    cairo_stroke(cr);
    lettering::heading(cr, word, kTileW / 2.0, kTileH - 46, {46, palette::white, palette::ink, 8, true});
    return c;
}

Canvas whackTile() {
    Canvas c = tile(palette::sky, palette::grass, "Whack!");
    cairo_t* cr = c.cr();
    shape::ellipse(cr, 125, 196, 80, 26);
    Rgb::hex(0x5B3A29).use(cr);
    cairo_fill(cr);
    minigame::mole(cr, 125, 200, 120);
    // Painted after the mole: this earth rises to y = 212 - 22 = 190 and so hides the mole's
    // bottom edge at 200.
    shape::ellipse(cr, 125, 212, 96, 22);
    Rgb::hex(0x8C5E3C).use(cr);
    cairo_fill(cr);
    emoji::draw(cr, kHammerGlyph, 190, 70, 80, -30);
    return c;
}

Canvas catchTile() {
    Canvas c = tile(palette::sky, Rgb::hex(0xFFE8A3), "Catch!");
    cairo_t* cr = c.cr();
    const double fruit[][2] = {{70, 60}, {130, 100}, {185, 50}};
    for (int i = 0; i < 3; ++i) emoji::draw(cr, kFallingFruit[i], fruit[i][0], fruit[i][1], 52);
    minigame::basketBack(cr, 125, 168, 82, 18);
    // The front must share the back's mouth: x = 125 - 82 = 43, width 2 * 82 = 164, and the same y
    // and half-height.
    minigame::basketFront(cr, 43, 168, 164, 60, 18);
    return c;
}

Canvas chooserCard() {
    Canvas c(620, 620);
    cairo_t* cr = c.cr();
    shape::softShadow(
        cr, [&] { shape::roundedRect(cr, 14, 14, 592, 592, 48); }, 0, 8, 10);
    shape::roundedRect(cr, 14, 10, 592, 592, 48);
    shape::fillOutlined(cr, palette::cream, palette::purple, 10);
    lettering::heading(cr, "Play and win coins!", 310, 76,
                       {46, palette::purple.darker(0.35), palette::white, 10, true});
    minigame::coin(cr, 60, 76, 26);
    minigame::coin(cr, 560, 76, 26);
    return c;
}

void build(Pack& pack) {
    pack.addPicture("minigame/minigame_btn.png", cornerButton());
    pack.addPicture("minigame/coin_bg.png", coinPlate());
    Layout corner("minigame/minigame.csb");
    corner.sprite("coinbg", "minigame/coin_bg.png").at(445, 40);
    corner.label("num", "0").at(465, 40).fontSize(38).textColor(201, 110, 11).z(1);
    // The button spans x = 523 to 673 and the plate ends at 535, so the higher z keeps the button
    // on top where they overlap.
    corner.sprite("minigame", "minigame/minigame_btn.png").at(598, 98).z(2);
    pack.addLayout(corner);

    pack.addPicture("minigame/select_bg.png", chooserCard());
    pack.addPicture("minigame/select_dadishu.png", whackTile());
    pack.addPicture("minigame/select_jieshuiguo.png", catchTile());
    pack.addPicture("minigame/select_close.png",
                    button::face(110, palette::red, [](cairo_t* cr, double cx, double cy, double s) {
                        icon::cross(cr, cx, cy, s);
                    }));
    Layout chooser("minigame/selectgame.csb");
    chooser.sprite("bg", "minigame/select_bg.png").at(340, 520);
    // Tiles 250 wide at 200 and 480 leave a gap of 30 around the card's middle, x = 340; they sit
    // 50 below its centre to leave room for the title.
    chooser.sprite("dadishu", "minigame/select_dadishu.png").at(200, 470).z(1);
    chooser.sprite("jieshuiguo", "minigame/select_jieshuiguo.png").at(480, 470).z(1);
    chooser.sprite("close", "minigame/select_close.png").at(610, 770).z(2);
    pack.addLayout(chooser);
}

const PartRegistration registration("minigame-hub", build);

}  // namespace
}  // namespace assetgen
