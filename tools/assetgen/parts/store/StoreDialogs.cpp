// The store's two dialogs. "ministore/buyconfim.csb": a card asking "Buy this cat?" that shows
// the deal as pictures — 120 coins, an arrow, the open padlock — with the green tick "yes" and the red
// cross "no". "ministore/buyfail.csb": a card saying "Not enough coins" over an empty purse and a
// few stray coins, "Play to win more!" beside an arrow to the game-pad button "minigame", and the
// red cross "close".
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Emoji.h"
#include "paint/Icons.h"
#include "paint/Lettering.h"
#include "paint/Shapes.h"
#include "parts/minigame/MiniGameArt.h"
#include "parts/store/StoreArt.h"

namespace assetgen {
namespace {

constexpr char32_t kPurseGlyph = 0x1F45B;
constexpr int kCardW = 560, kCardH = 480;
// Both dialogs' buttons sit on one row near the card's bottom edge (the card is centred on 560).
constexpr double kCardY = 560, kButtonsY = 380, kLeftX = 230, kRightX = 450;

void cardFrame(cairo_t* cr, const Rgb& edge) {
    shape::dialogCard(cr, kCardW, kCardH, 48, edge, 8);
}

Canvas confirmCard() {
    Canvas c(kCardW, kCardH);
    cairo_t* cr = c.cr();
    cardFrame(cr, palette::green.darker(0.2));
    lettering::heading(cr, "Buy this cat?", kCardW / 2.0, 74,
                       {50, palette::dialogTitle, palette::white, 10, true});
    const double y = 200;
    for (int i = 0; i < 3; ++i) minigame::coin(cr, 110 + i * 26, y - 10 - i * 14, 40);
    // Both cats cost the same, so the card can name the price.
    lettering::draw(cr, "120", 136, y + 62, {40, Rgb::hex(0x8A5A00), palette::white, 6, false});
    icon::arrow(cr, kCardW / 2.0, y, 70, icon::Direction::Right, palette::orange);
    store::openPadlock(cr, 420, y - 6, 120);
    return c;
}

Canvas failCard() {
    Canvas c(kCardW, kCardH);
    cairo_t* cr = c.cr();
    cardFrame(cr, palette::red);
    lettering::heading(cr, "Not enough coins", kCardW / 2.0, 74,
                       {48, palette::dialogTitle, palette::white, 10, true});
    emoji::draw(cr, kPurseGlyph, 140, 210, 120);
    minigame::coin(cr, 226, 256, 24);
    minigame::coin(cr, 256, 270, 20);
    // The arrow points at the "minigame" button below it.
    lettering::draw(cr, "Play to win more!", 372, 166, {34, palette::dialogText, palette::white, 8, true});
    icon::arrow(cr, kRightX - 60, 276, 60, icon::Direction::Down, palette::orange);
    return c;
}

void build(Pack& pack) {
    pack.addPicture("ministore/buyconfim_bg.png", confirmCard());
    pack.addPicture("ministore/buyfail_bg.png", failCard());
    pack.addPicture("ministore/btn_yes.png",
                    button::face(130, palette::green, [](cairo_t* cr, double cx, double cy, double s) {
                        icon::tick(cr, cx, cy, s);
                    }));
    pack.addPicture("ministore/btn_no.png",
                    button::face(130, palette::red, [](cairo_t* cr, double cx, double cy, double s) {
                        icon::cross(cr, cx, cy, s);
                    }));

    Layout confirm("ministore/buyconfim.csb");
    confirm.sprite("bg", "ministore/buyconfim_bg.png").at(340, kCardY);
    confirm.sprite("yes", "ministore/btn_yes.png").at(kLeftX, kButtonsY).z(1);
    confirm.sprite("no", "ministore/btn_no.png").at(kRightX, kButtonsY).z(1);
    pack.addLayout(confirm);

    Layout fail("ministore/buyfail.csb");
    fail.sprite("bg", "ministore/buyfail_bg.png").at(340, kCardY);
    fail.sprite("close", "ministore/btn_close.png").at(kLeftX, kButtonsY).z(1);
    fail.sprite("minigame", "ministore/btn_minigame.png").at(kRightX, kButtonsY).z(1);
    pack.addLayout(fail);
}

const PartRegistration registration("store-dialogs", build);

}  // namespace
}  // namespace assetgen
