// Fruit catch, in "minigame/jieshuiguo/": an orchard under a blue sky, the eight fruits ("node1"
// to "node8") and the bomb ("node9") that fall, the wicker basket, the "+1" pop-up, the clock and
// score plates, the pause button, the pause and result dialogs, the blast and the three sounds.
//
// The basket is two pictures: "lanzi_hou", the far half of the rim and the dark inside, is the
// node the child drags; its child "lanzi", the front of the basket, is what a fruit must fall
// into. Caught fruit is put between the two, so it shows heaped inside the basket: the mouth's
// middle line is the front's top edge, and the front dips 28 points below it in the middle.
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
constexpr int kFruitSize = 100;
constexpr int kBasketW = 240, kBackH = 160, kFrontH = 120;
constexpr double kMouth = 28;

// Apple, banana, strawberry, orange, grapes, watermelon, pear, cherries.
constexpr char32_t kFruits[8] = {0x1F34E, 0x1F34C, 0x1F353, 0x1F34A, 0x1F347, 0x1F349, 0x1F350, 0x1F352};

Canvas piece(char32_t glyph) {
    Canvas c(kFruitSize, kFruitSize);
    emoji::draw(c.cr(), glyph, kFruitSize / 2.0, kFruitSize / 2.0, kFruitSize - 6);
    return c;
}

Canvas basketBack() {
    Canvas c(kBasketW, kBackH);
    minigame::basketBack(c.cr(), kBasketW / 2.0, kBackH - kFrontH, kBasketW / 2.0 - 8, kMouth);
    return c;
}

Canvas basketFront() {
    Canvas c(kBasketW, kFrontH);
    minigame::basketFront(c.cr(), 4, 0, kBasketW - 8, kFrontH, kMouth);
    return c;
}

void appleIcon(cairo_t* cr, double cx, double cy, double size) {
    emoji::draw(cr, kFruits[0], cx, cy, size);
}

void fruitTree(cairo_t* cr, double cx, double baseY, double size, Random& random) {
    shape::roundedRect(cr, cx - size * 0.09, baseY - size * 0.6, size * 0.18, size * 0.6, size * 0.05);
    shape::fillOutlined(cr, Rgb::hex(0xB07A4F), Rgb::hex(0x7F5434), 4);
    const Rgb leaf = Rgb::hex(0x4CB85A);
    shape::circle(cr, cx, baseY - size * 0.95, size * 0.48);
    shape::fillSoft(cr, leaf, baseY - size * 1.45, baseY - size * 0.45, 5);
    for (int i = 0; i < 7; ++i) {
        // Named in turn, so the pack does not depend on the compiler's order of arguments.
        const double y = baseY - size * (0.95 + random.between(-0.3, 0.3));
        const double x = cx + random.between(-0.32, 0.32) * size;
        emoji::draw(cr, kFruits[i % 2 ? 3 : 0], x, y, size * 0.16);
    }
}

// Sky, a sun and clouds, hills far away, fruit trees left and right, grass at the bottom.
Canvas orchard() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    scenery::sky(cr, kW, kH, Rgb::hex(0x7CC8F5), Rgb::hex(0xD8F1FF));
    scenery::sun(cr, 110, 120, 60);
    scenery::cloud(cr, 480, 180, 200);
    scenery::cloud(cr, 250, 330, 150);
    scenery::hill(cr, kW, kH, 800, 200, 720, Rgb::hex(0xA8E6A0));
    scenery::hill(cr, kW, kH, 860, 520, 780, Rgb::hex(0x8CD98A));
    Random random(51);
    fruitTree(cr, 60, 900, 240, random);
    fruitTree(cr, 630, 920, 220, random);
    cairo_rectangle(cr, 0, 880, kW, kH - 880);
    Rgb::hex(0x7FD37A).use(cr);
    cairo_fill(cr);
    scenery::meadowFlowers(cr, 0, 900, kW, 110, 22, random);
    return c;
}

Sound plop() {
    Sound s(0.6);
    synth::play(s, {0, 0.07, 300, 900, synth::Wave::Sine, {0.002, 0.05, 0.4, 0.04}, 0.8});
    synth::bell(s, 0.06, synth::midiHz(88), 0.45, 0.35);
    synth::bell(s, 0.13, synth::midiHz(93), 0.45, 0.3);
    s.normalize(0.85);
    return s;
}

void build(Pack& pack) {
    const std::string f = "minigame/jieshuiguo/";
    pack.addPicture(f + "bg.png", orchard());
    for (int i = 0; i < 8; ++i)
        pack.addPicture(f + "node" + std::to_string(i + 1) + ".png", piece(kFruits[i]));
    pack.addPicture(f + "node9.png", piece(minigame::kBombGlyph));
    pack.addPicture(f + "lanzi_hou.png", basketBack());
    pack.addPicture(f + "lanzi.png", basketFront());

    Layout background(f + "jieshuiguo_bg.csb");
    background.sprite("bg", f + "bg.png").at(kW / 2.0, kH / 2.0);
    pack.addLayout(background);

    Layout board(f + "jieshuiguo.csb");
    auto& back = board.sprite("lanzi_hou", f + "lanzi_hou.png").at(kW / 2.0, 110);
    back.sprite("lanzi", f + "lanzi.png").at(kBasketW / 2.0, kFrontH / 2.0);
    minigame::addScoreboard(pack, board, f);
    pack.addLayout(board);

    minigame::addDialogs(pack, {"minigame/jieshuiguo", appleIcon, palette::orange});
    pack.addEmitter(f + "baozha.plist", minigame::blast());
    pack.addSound(f + "jieshuiguo.mp3", plop());
    pack.addSound(f + "zhadan.mp3", minigame::boom());
    pack.addSound(f + "guoguan.mp3", minigame::fanfare());
}

const PartRegistration registration("minigame-catch", build);

}  // namespace
}  // namespace assetgen
