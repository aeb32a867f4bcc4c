// Cartoon parts shared by the pack's pictures: the game's cat in three colour variants (a head
// with open or closed eyes, a whole sitting cat), balloons on strings and paw prints. Each
// helper draws centred on a point at a given size in the current cairo user space, so a scene
// can place the same cat in a logo, a loading screen or its own layout pictures.
#pragma once

#include <cairo.h>

#include "paint/Color.h"

namespace assetgen::cartoon {

struct CatLook {
    Rgb fur, stripes, muzzle, innerEar, iris, nose;
    bool striped;
};

// Cat 1 (ginger tabby), 2 (blue-grey) and 3 (cream); any other number is cat 1.
const CatLook& catLook(int variant);

enum class Eyes { Open, Closed, Happy };

// The head is about 2r wide; (cx, cy) is the middle of the face, ears rising above it.
void catHead(cairo_t* cr, double cx, double cy, double r, const CatLook& look, Eyes eyes = Eyes::Open);
// A whole cat sitting on (cx, baseY), about `height` tall from the base to the ear tips.
void sittingCat(cairo_t* cr, double cx, double baseY, double height, const CatLook& look,
                Eyes eyes = Eyes::Open);
// A balloon of radius r around (cx, cy) with its string hanging `stringLength` below the knot.
void balloon(cairo_t* cr, double cx, double cy, double r, const Rgb& color, double stringLength);
// A paw print about `size` across.
void pawPrint(cairo_t* cr, double cx, double cy, double size, const Rgb& color, double rotationDeg = 0);

}  // namespace assetgen::cartoon
