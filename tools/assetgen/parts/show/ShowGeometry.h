// Where the show's cat stands and where its parts and worn items sit, shared by the stage's art
// and the layout: the cat is the one cat model with a head of radius kHeadR, standing on the
// spotlight's pool at the middle of the stage. Points inside the cat are in the "cat" node's
// own space (y up, origin at the bottom left of its box); the box's anchor is the middle of its
// bottom edge, so mirroring the cat turns it on the spot.
#pragma once

#include "paint/Cat.h"

namespace assetgen::show {

using cat::Point;

inline constexpr double kHeadR = 120;
inline constexpr double kCatW = 420, kCatH = 520;
// The cat's feet in the design: the middle of the stage floor.
inline constexpr Point kCatFeet{340, 250};
// The face's middle (the cat model's point between the eyes).
inline constexpr Point kHead{kCatW / 2, kCatH - 1.3 * kHeadR};

// A point given in head radii from the face's middle, the cat model's way (y down).
constexpr Point fromHead(double dx, double dy) {
    return {kHead.x + dx * kHeadR, kHead.y - dy * kHeadR};
}

// The face box: the makeup mirror's face picture, whose made-up snapshot fills it, is 2.5 x 2.2
// radii with the face's middle 0.2 radii below its centre.
inline constexpr double kFaceW = 2.5 * kHeadR, kFaceH = 2.2 * kHeadR;
inline constexpr Point kFace = fromHead(0, -0.2);
// The slots that follow the body.
inline constexpr Point kShoes = fromHead(0, cat::kFeetDy);
inline constexpr Point kEarring = fromHead(-cat::kInnerEarDx, -cat::kInnerEarDy + 0.15);
inline constexpr Point kNeck = fromHead(0, 0.85);
inline constexpr Point kHair = fromHead(0, -1.0);
inline constexpr Point kDress = fromHead(0, 1.7);
inline constexpr Point kToy = fromHead(0.75, 2.1);
// The cat's body and tail pictures are drawn as the spa draws its cat, for a head of radius
// kSpaHeadR: the body picture is kPictureBodyW x kPictureBodyH with the face's middle
// kPictureBodyHeadDy above its centre. The show scales them to its own head.
inline constexpr double kSpaHeadR = 150;
inline constexpr double kPictureScale = kHeadR / kSpaHeadR;
inline constexpr double kPictureBodyW = 500, kPictureBodyH = 640, kPictureBodyHeadDy = 120;
inline constexpr Point kBodyPicture{kHead.x, kHead.y - kPictureBodyHeadDy* kPictureScale};
inline constexpr Point kTailRoot = fromHead(cat::kTailDx, cat::kTailDy);

}  // namespace assetgen::show
