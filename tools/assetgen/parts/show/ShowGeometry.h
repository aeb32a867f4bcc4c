// Where the show's cat stands and where its parts and worn items sit, shared by the stage's art
// and the layout. The show wears dress-up's own pictures, so inside the cat everything sits as
// it does in the dress-up scene: a head of radius kR, and each slot at the point, in head radii
// from the face's middle, where dress-up's pictures are drawn to be worn (the feet, under the
// ears, the crown, under the chin, the body, beside the right front paw). Points inside the cat
// are in the "cat" node's own space (y up, origin at the bottom left of its box); the box's
// anchor is the middle of its bottom edge, below the face's middle, so mirroring the cat turns
// it on the spot.
#pragma once

#include "paint/Cat.h"

namespace assetgen::show {

using cat::Point;

inline constexpr double kR = 125;
inline constexpr double kCatW = 400, kCatH = 520;
// The cat's feet in the design: the middle of the stage floor.
inline constexpr Point kCatFeet{340, 250};
// The face's middle (the cat model's point between the eyes).
inline constexpr Point kHead{kCatW / 2, kCatH - 1.3 * kR};

// A point given in head radii from the face's middle, the cat model's way (y down).
constexpr Point fromHead(double dx, double dy) {
    return {kHead.x + dx * kR, kHead.y - dy * kR};
}

// The cat's body and tail pictures are the spa's cat painted for this head: the spa draws for a
// head of kSpaR, and the body picture's centre lies 120 of the spa's points below the face's
// middle.
inline constexpr double kSpaR = 150;
inline constexpr double kSpaScale = kR / kSpaR;
inline constexpr double kBodyW = 500 * kSpaScale, kBodyH = 640 * kSpaScale;
inline constexpr Point kBody = fromHead(0, 120 / kSpaR);
inline constexpr Point kTailRoot = fromHead(cat::kTailDx, cat::kTailDy);

// The face box: the makeup mirror's face picture, whose made-up snapshot fills it, is 2.5 x 2.2
// radii with the face's middle 0.2 radii below its centre.
inline constexpr double kFaceW = 2.5 * kR, kFaceH = 2.2 * kR;
inline constexpr Point kFace = fromHead(0, -0.2);

// The middles of the worn pictures.
inline constexpr Point kShoes = fromHead(0, cat::kFeetDy);
inline constexpr Point kEarrings = fromHead(0, 0.12);
inline constexpr Point kHair = fromHead(0, -0.74);
inline constexpr Point kNecklace = fromHead(0, 0.98);
inline constexpr Point kDress = fromHead(0, 1.55);
inline constexpr Point kDressBack = fromHead(0, 1.45);
inline constexpr Point kToy = fromHead(0.98, 2.2);

}  // namespace assetgen::show
