// The spa's three cats, painted in the parts the spa moves and swaps: the head without eyes
// (the eye sprites blink over it), the body with its legs and paws, the tail, the two eye
// pictures, and the close-ups of an ear, the front paws and one paw's nails. Each cat has its
// own coat so a child tells them apart at a glance: a ginger tabby, a blue-grey tabby with
// white socks and a white blaze, and a white cat with ginger and grey patches. The colours
// follow the game's cat palette (cartoon::catLook) so the spa's cats match the other screens.
// Every painter draws in the current cairo user space around the points it is given.
#pragma once

#include <cairo.h>

#include "paint/Color.h"
#include "parts/spa/SpaGeometry.h"

namespace assetgen::spa {

enum class Coat { Tabby, Socks, Patches };

struct CatColours {
    Rgb fur, marking, belly, innerEar, nose, line;
    Rgb paws;   // paws and lower legs
    Rgb patch;  // the second patch colour of a patched coat
    Coat coat;
};

// Cat 1, 2 or 3; any other number is cat 1.
const CatColours& catColours(int number);

namespace cat {

// The head around the face's middle (cx, cy), about 2r wide, ears rising 1.2r above.
void head(cairo_t* cr, Point middle, double r, const CatColours& c);
// Torso, haunches, legs and paws of a cat whose head has its middle at `headMiddle`; the body's
// base is 2.8r below it. Paint the head afterwards: it covers the neck.
void body(cairo_t* cr, Point headMiddle, double r, const CatColours& c);
// A tail rising from its root at the bottom left of a w x h box into a curl at the top right.
void tail(cairo_t* cr, double w, double h, const CatColours& c);
// The outline of the whole cat (head, ears, torso, haunches) as one path of overlapping
// shapes, for pictures that follow the cat's shape; fill it with the winding rule.
void silhouette(cairo_t* cr, Point headMiddle, double r);
// Both eyes, open (big and shining) or closed (content lids), centred between them.
void eyes(cairo_t* cr, Point middle, double r, bool open);

// The left ear close-up in a kEarW x kEarH box; callers mirror it for the right ear.
void earCloseUp(cairo_t* cr, const CatColours& c, bool patched);
// Both front paws side by side in a kPawsW x kPawsH box, toes down.
void frontPawsCloseUp(cairo_t* cr, const CatColours& c);
// One big paw with three toes in a kNailPawW x kNailPawH box.
void nailPawCloseUp(cairo_t* cr, const CatColours& c);
// A long claw hanging from its root at the top middle of a w x h box.
void claw(cairo_t* cr, double w, double h);

}  // namespace cat
}  // namespace assetgen::spa
