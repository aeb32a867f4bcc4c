// The navigation buttons that stay on screen across scenes (settings fold-out, home, music on
// and off, save picture, the host's common page, more games, map, next and back) and the
// left/right choice arrows layout "Next.csb". Every button is one round face with a picture a
// small child reads without words, drawn like the rest of the art (no font glyphs): more games
// is a window of game tiles with a plus, unlike the game pad of the mini-games.
#include "layout/Layout.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "paint/Button.h"
#include "paint/Canvas.h"
#include "paint/Icons.h"
#include "paint/Pictograms.h"

namespace assetgen {
namespace {

// The choice arrows' places in the 680 x 1024 design and how far the loop nudges them outwards.
constexpr double kArrowY = 85, kArrowLastX = 165, kArrowNextX = 515, kArrowNudge = 12;

struct NavButton {
    const char* file;
    Rgb colour;
    button::IconPainter icon;
};

void build(Pack& pack) {
    const NavButton buttons[] = {
        {"common/mainbtn_set_on.png", palette::orange, pictogram::gear},
        {"common/mainbtn_set_off.png", palette::red,
         [](cairo_t* cr, double cx, double cy, double s) { icon::cross(cr, cx, cy, s); }},
        {"common/mainbtn_home.png", palette::blue, pictogram::house},
        {"common/mainbtn_music_on.png", palette::purple, pictogram::musicNotes},
        {"common/mainbtn_music_off.png", Rgb::hex(0xA8A2B8),
         [](cairo_t* cr, double cx, double cy, double s) {
             pictogram::musicNotes(cr, cx, cy, s);
             icon::slash(cr, cx, cy, s * 1.15);
         }},
        {"common/mainbtn_save.png", palette::teal, pictogram::camera},
        {"common/_0000_1.png", palette::pink, pictogram::gift},
        {"common/mainbtn_more.png", palette::yellow, pictogram::moreGames},
        {"common/mainbtn_map.png", palette::green, pictogram::map},
    };
    // The fold-out's buttons are 100 px faces; next and back are larger, being the way on.
    for (const NavButton& b : buttons) pack.addPicture(b.file, button::face(100, b.colour, b.icon));

    const NavButton ways[] = {
        {"common/mainbtn_next.png", palette::green,
         [](cairo_t* cr, double cx, double cy, double s) {
             icon::arrow(cr, cx, cy, s * 1.2, icon::Direction::Right);
         }},
        {"common/mainbtn_last.png", palette::orange,
         [](cairo_t* cr, double cx, double cy, double s) {
             icon::arrow(cr, cx, cy, s * 1.2, icon::Direction::Left);
         }},
        {"common/arrow_next.png", palette::yellow,
         [](cairo_t* cr, double cx, double cy, double s) {
             icon::arrow(cr, cx, cy, s * 1.2, icon::Direction::Right);
         }},
        {"common/arrow_last.png", palette::yellow,
         [](cairo_t* cr, double cx, double cy, double s) {
             icon::arrow(cr, cx, cy, s * 1.2, icon::Direction::Left);
         }},
    };
    for (const NavButton& b : ways) pack.addPicture(b.file, button::face(120, b.colour, b.icon));

    // The choice arrows stand on the floor either side of the cat's cushion, under the cat; the
    // loop nudges them outwards and back so they invite a tap, while the code's own pulse scales
    // them. Down there they stay clear of the opened settings column at every window shape: on a
    // tall phone the column reaches down past the cat's middle, and beside the cat there is no
    // room for an arrow between the column and the cat. "last" stands far enough in from the left
    // edge to clear the column on windows a little wider than the design, where it reaches lower.
    Layout arrows("Next.csb");
    arrows.timeline(60);
    arrows.sprite("next", "common/arrow_next.png")
        .at(kArrowNextX, kArrowY)
        .key(Key(0).position(kArrowNextX, kArrowY))
        .key(Key(30).position(kArrowNextX + kArrowNudge, kArrowY))
        .key(Key(60).position(kArrowNextX, kArrowY));
    arrows.sprite("last", "common/arrow_last.png")
        .at(kArrowLastX, kArrowY)
        .key(Key(0).position(kArrowLastX, kArrowY))
        .key(Key(30).position(kArrowLastX - kArrowNudge, kArrowY))
        .key(Key(60).position(kArrowLastX, kArrowY));
    pack.addLayout(arrows);
}

const PartRegistration registration("navigation", build);

}  // namespace
}  // namespace assetgen
