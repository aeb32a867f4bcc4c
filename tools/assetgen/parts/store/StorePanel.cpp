// The store over a locked cat of the spa: the big golden padlock "ministore/lock.png" the store
// shows over the cat, and its panel "ministore/ministore.csb". The panel is a card with a heading
// and the red "close" button ("bg"), a blue strip for videos ("video": a television with a play
// sign, a bar of watched videos with "num / max" under it, and the green play button "see") and a
// gold strip for coins ("buy": a pile of coins, a bar of coins owned with "num / max", the green
// basket button "buy" and the orange game-pad button "minigame" to go and earn coins). The three
// parts are plain nodes at their centres, so each grows and shrinks in place.
#include <cmath>

#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Emoji.h"
#include "paint/Gradient.h"
#include "paint/Lettering.h"
#include "paint/Shapes.h"
#include "parts/minigame/MiniGameArt.h"
#include "parts/store/StoreArt.h"

namespace assetgen {
namespace {

constexpr char32_t kTelevision = 0x1F4FA;
constexpr int kCardW = 620, kCardH = 800;
constexpr int kStripW = 560, kStripH = 250;
constexpr int kBarW = 280, kBarH = 44;
// Inside a strip, from its centre: the picture on the left, the bar and its numbers in the
// middle, the buttons on the right.
constexpr double kIconX = -206, kBarX = -10, kBarY = 36, kNumbersY = -42, kButtonX = 190;

Canvas padlock() {
    Canvas c(240, 290);
    cairo_t* cr = c.cr();
    // The shackle, a thick grey arch.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, 120, 110, 62, M_PI, 2 * M_PI);
    cairo_line_to(cr, 182, 140);
    cairo_move_to(cr, 58, 110);
    cairo_line_to(cr, 58, 140);
    cairo_set_line_width(cr, 34);
    Rgb::hex(0x7A6E80).use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 18);
    Rgb::hex(0xC9C2CF).use(cr);
    cairo_stroke(cr);
    // The body, gold, with a keyhole and a paw.
    shape::softShadow(
        cr, [&] { shape::roundedRect(cr, 18, 128, 204, 150, 34); }, 0, 6, 8);
    shape::roundedRect(cr, 18, 124, 204, 150, 34);
    shape::fillSoft(cr, Rgb::hex(0xFFC933), 124, 274, 8);
    shape::circle(cr, 120, 186, 20);
    cairo_move_to(cr, 108, 196);
    cairo_line_to(cr, 132, 196);
    cairo_line_to(cr, 126, 238);
    cairo_line_to(cr, 114, 238);
    cairo_close_path(cr);
    palette::ink.use(cr);
    cairo_fill(cr);
    shape::shine(cr, 64, 150, 30, 12, 0.6);
    return c;
}

Canvas card() {
    Canvas c(kCardW, kCardH);
    cairo_t* cr = c.cr();
    shape::dialogCard(cr, kCardW, kCardH, 52, palette::orange, 10);
    store::openPadlock(cr, 96, 78, 44);
    lettering::heading(cr, "Open this cat!", kCardW / 2.0 + 30, 80,
                       {50, palette::dialogTitle, palette::white, 10, true});
    return c;
}

Canvas strip(const Rgb& fill, const Rgb& edge) {
    Canvas c(kStripW, kStripH);
    cairo_t* cr = c.cr();
    shape::roundedRect(cr, 6, 6, kStripW - 12, kStripH - 12, 40);
    shape::fillOutlined(cr, fill, edge, 6);
    // The bar's frame: a white groove the bar fills from the left.
    const double x = kStripW / 2.0 + kBarX - kBarW / 2.0 - 6, y = kStripH / 2.0 - kBarY - kBarH / 2.0 - 6;
    shape::roundedRect(cr, x, y, kBarW + 12, kBarH + 12, (kBarH + 12) / 2.0);
    shape::fillOutlined(cr, palette::white, edge, 4);
    return c;
}

Canvas videoStrip() {
    Canvas c = strip(Rgb::hex(0xDDF1FF), Rgb::hex(0x2F7FC1));
    cairo_t* cr = c.cr();
    const double cx = kStripW / 2.0 + kIconX, cy = kStripH / 2.0;
    emoji::draw(cr, kTelevision, cx, cy - 4, 120);
    shape::circle(cr, cx + 36, cy + 40, 30);
    shape::fillOutlined(cr, palette::green, palette::white, 5);
    store::playSign(cr, cx + 38, cy + 40, 30);
    return c;
}

Canvas coinStrip() {
    Canvas c = strip(Rgb::hex(0xFFF0C2), Rgb::hex(0xB7790A));
    cairo_t* cr = c.cr();
    const double cx = kStripW / 2.0 + kIconX, cy = kStripH / 2.0;
    const double pile[][2] = {{-30, 40}, {30, 40}, {0, 40}, {-16, 6}, {16, 6}, {0, -28}};
    for (const auto& p : pile) minigame::coin(cr, cx + p[0], cy + p[1], 34);
    return c;
}

// A bar's filling: a soft gradient with a shine along its top, cut from the left by the game.
Canvas bar(const Rgb& colour) {
    Canvas c(kBarW, kBarH);
    cairo_t* cr = c.cr();
    shape::roundedRect(cr, 0, 0, kBarW, kBarH, kBarH / 2.0);
    Gradient::linear(0, 0, 0, kBarH)
        .stop(0, colour.lighter(0.35))
        .stop(1, colour.darker(0.1))
        .fillPreserve(cr);
    cairo_new_path(cr);
    shape::shine(cr, kBarW / 2.0, kBarH * 0.3, kBarW * 0.42, kBarH * 0.12, 0.5);
    return c;
}

// "num / max" under a strip's bar, in ink on the strip's light colour.
void numbers(LayoutNode& part) {
    const double x = kBarX, y = kNumbersY;
    part.label("num", "0").at(x - 18, y).anchor(1, 0.5).fontSize(46).textColor(74, 59, 82).z(2);
    part.label("of", "/").at(x, y).fontSize(46).textColor(74, 59, 82).z(2);
    part.label("max", "0").at(x + 18, y).anchor(0, 0.5).fontSize(46).textColor(74, 59, 82).z(2);
}

void build(Pack& pack) {
    pack.addPicture("ministore/lock.png", padlock());
    pack.addPicture("ministore/store_bg.png", card());
    pack.addPicture("ministore/video_bg.png", videoStrip());
    pack.addPicture("ministore/coin_bg.png", coinStrip());
    pack.addPicture("ministore/bar_video.png", bar(palette::blue));
    pack.addPicture("ministore/bar_coin.png", bar(Rgb::hex(0xFFB300)));
    pack.addPicture("ministore/btn_close.png", store::closeButton());
    pack.addPicture("ministore/btn_see.png", store::seeButton());
    pack.addPicture("ministore/btn_buy.png", store::buyButton());
    pack.addPicture("ministore/btn_minigame.png", store::gamesButton());

    Layout panel("ministore/ministore.csb");
    auto& bg = panel.node("bg").at(340, 520);
    bg.sprite("card", "ministore/store_bg.png");
    bg.sprite("close", "ministore/btn_close.png").at(kCardW / 2.0 - 44, kCardH / 2.0 - 44).z(2);

    auto& video = panel.node("video").at(340, 610).z(1);
    video.sprite("strip", "ministore/video_bg.png");
    video.progressBar("progress", "ministore/bar_video.png").at(kBarX, kBarY).anchor(0.5, 0.5).z(1);
    numbers(video);
    video.sprite("see", "ministore/btn_see.png").at(kButtonX, 0).z(2);

    auto& buy = panel.node("buy").at(340, 330).z(1);
    buy.sprite("strip", "ministore/coin_bg.png");
    buy.progressBar("progress", "ministore/bar_coin.png").at(kBarX, kBarY).anchor(0.5, 0.5).z(1);
    numbers(buy);
    buy.sprite("buy", "ministore/btn_buy.png").at(kButtonX, 48).z(2);
    buy.sprite("minigame", "ministore/btn_minigame.png").at(kButtonX, -62).z(2);
    pack.addLayout(panel);
}

const PartRegistration registration("store", build);

}  // namespace
}  // namespace assetgen
