// What the mini-games' pictures, dialogs, bursts and sounds share: the mole, the bomb and the
// basket (drawn in the games and again on the chooser's tiles), the scoreboard plates behind the
// clock and score texts, the gold coin, the round buttons of the dialogs, the "+1" pop-up, and
// each game's pause and result dialogs, which differ only in their folder and their picture.
#pragma once

#include <string>

#include <cairo.h>

#include "paint/Canvas.h"
#include "paint/Color.h"
#include "particle/Emitter.h"
#include "sound/Sound.h"

namespace assetgen {
class Layout;
class Pack;
}  // namespace assetgen

namespace assetgen::minigame {

constexpr char32_t kBombGlyph = 0x1F4A3;

// A brown mole with its paws on the edge, `width` wide; its bottom edge on y = bottom.
void mole(cairo_t* cr, double cx, double bottom, double width);
// A wicker basket's front (the part in front of what lies in it) filling (x, y, w, h); its top
// edge is the front half of the mouth, an ellipse of half-height `mouth` centred on y.
void basketFront(cairo_t* cr, double x, double y, double w, double h, double mouth);
// The basket's back: the far half of the rim and the dark inside, the mouth centred on (cx, cy).
void basketBack(cairo_t* cr, double cx, double cy, double rx, double ry);
// A gold coin with a paw print on it.
void coin(cairo_t* cr, double cx, double cy, double r);

// What both game boards have, into `folder` ("minigame/dishu/"): the round pause button "A2.png",
// the "+1" pop-up "plus.png", and at the top of `board` the clock "shijian" and the score "score"
// in big sunny digits on dark scoreboard plates, with a clock and a star beside them.
void addScoreboard(Pack& pack, Layout& board, const std::string& folder);

// What one game's dialogs show.
struct GameDialogs {
    std::string folder;  // "minigame/dishu"
    // Paints the game's own picture (a mole, a fruit) about `size` across, centred on (cx, cy).
    void (*icon)(cairo_t* cr, double cx, double cy, double size);
    Rgb colour;  // the card's edge
};
// "<folder>/pause.csb" ("back", "goon") and "<folder>/gameover.csb" ("back", "again", the texts
// "score" and "coin") with their pictures.
void addDialogs(Pack& pack, const GameDialogs& game);

// A bright burst of stars for a mole hit, and a fiery blast for a bomb.
Emitter hitBurst();
Emitter blast();
// A boom, a little "time is up" fanfare.
Sound boom();
Sound fanfare();

}  // namespace assetgen::minigame
