// Drawn pictures of actions for buttons: a house, a gear, two music notes, a camera, a gift, a
// folded map, a game pad (the mini-games), a window of four game tiles with a plus (more games),
// a grown-up beside a child (the grown-ups' gate), a letter, a framed picture and a round arrow
// (again). Each is a white shape with a soft ink
// outline and a few coloured touches, so it reads on any button colour and matches the drawn
// art; `size` is the width of the square it fills, centred on (cx, cy).
#pragma once

#include <cairo.h>

namespace assetgen::pictogram {

void house(cairo_t* cr, double cx, double cy, double size);
void gear(cairo_t* cr, double cx, double cy, double size);
void musicNotes(cairo_t* cr, double cx, double cy, double size);
void camera(cairo_t* cr, double cx, double cy, double size);
void gift(cairo_t* cr, double cx, double cy, double size);
void map(cairo_t* cr, double cx, double cy, double size);
void gamePad(cairo_t* cr, double cx, double cy, double size);
void moreGames(cairo_t* cr, double cx, double cy, double size);
void grownUpAndChild(cairo_t* cr, double cx, double cy, double size);
void letter(cairo_t* cr, double cx, double cy, double size);
void framedPicture(cairo_t* cr, double cx, double cy, double size);
void again(cairo_t* cr, double cx, double cy, double size);

}  // namespace assetgen::pictogram
