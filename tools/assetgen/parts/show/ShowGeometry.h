// Where the show's cat stands, shared by the stage's art and the layout. The show wears
// dress-up's own pictures, so inside the cat everything sits exactly as in the dress-up scene:
// each part and slot is dress-up's point moved with the face's middle, from where dress-up
// stands its cat to where the show does. Points inside the cat are in the "cat" node's own
// space (y up, origin at the bottom left of its box); the box's anchor is the middle of its
// bottom edge, below the face's middle, so mirroring the cat turns it on the spot.
#pragma once

#include "parts/dress/DressGeometry.h"

namespace assetgen::show {

using cat::Point;

inline constexpr double kCatW = 400, kCatH = 520;
// The cat's feet in the design: the middle of the stage floor.
inline constexpr Point kCatFeet{340, 250};
// The face's middle (the cat model's point between the eyes), inside the cat's box.
inline constexpr Point kHead{kCatW / 2, kCatH - 1.3 * dress::kR};

// A design point of the dress-up cat, inside the show's cat.
constexpr Point fromDressUp(Point p) {
    return {kHead.x + p.x - dress::kHeadMiddle.x, kHead.y + p.y - dress::kHeadMiddle.y};
}

}  // namespace assetgen::show
