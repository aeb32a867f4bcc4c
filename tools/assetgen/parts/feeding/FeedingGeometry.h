// Where the feeding room's things sit, shared by the painters and the layouts: the cat (the
// spa's cat pictures, shown smaller), its mouth and face, the bowl at home and at the mouth, the
// spots food and water are poured from, the crumbs and the stain on the floor, the ball, and the
// tool panel's rows. Design points are the layout's (680 x 1024, y up, origin bottom left);
// sizes are design units, and the pictures are painted at those sizes so every sprite that the
// game scales to 1.0 shows at its drawn size.
#pragma once

#include "parts/spa/SpaGeometry.h"

namespace assetgen::feeding {

using cat::Point;

// The cat: the spa's body picture at kCatScale, its middle at kCatAt.
inline constexpr double kCatScale = 0.8;
inline constexpr Point kCatAt{340, 610};
// A point of the spa's body picture (cairo pixels) in the design.
constexpr Point catPoint(Point picture) {
    return {kCatAt.x + (picture.x - spa::kCatW / 2) * kCatScale,
            kCatAt.y + (spa::kCatH / 2 - picture.y) * kCatScale};
}
// A point of the face, in head radii from the face's middle (down is positive, as in the spa).
inline constexpr double kHeadR = spa::kHeadR * kCatScale;
constexpr Point facePoint(double dx, double dy) {
    return catPoint({spa::kHead.x + dx * spa::kHeadR, spa::kHead.y + dy * spa::kHeadR});
}
inline constexpr Point kEyes = facePoint(0, 0.05);
inline constexpr Point kFace = facePoint(0, 0);
inline constexpr Point kTailRoot = catPoint(spa::kTailRoot);

// The mouth pictures: kMouthW x kMouthH, their middle kMouthDy head radii below the face's
// middle, where the cat's own mouth is painted, so the closed mouth lies exactly over it.
inline constexpr double kMouthW = 130, kMouthH = 96, kMouthDy = 0.47;
inline constexpr Point kMouth = facePoint(0, kMouthDy);
// The kiss lands on the mouth.
inline constexpr Point kKissMark = kMouth;

// The bowls: kBowlW x kBowlH, the opening an ellipse around kRim (picture pixels, y down).
inline constexpr double kBowlW = 150, kBowlH = 92;
inline constexpr double kRimY = 30, kRimRx = 66, kRimRy = 18;
// The bowl at home on the floor, and while the cat eats (its rim just under the chin).
inline constexpr Point kBowlHome{315.5, 262};
inline constexpr Point kBowlAtMouth{340, kMouth.y - kMouthH / 2 - kBowlH / 2 + 16};
// Food and water levels fill the opening from its front edge up.
inline constexpr double kLevelW = 2 * kRimRx, kLevelH = 58;

// The pour sprites stop here; their spouts (at their left edge) come over the bowl.
inline constexpr Point kPourAt{400, 400};

// What the meals leave on the floor, and the ball.
inline constexpr Point kCrumbsAt{500, 258};
inline constexpr Point kStainAt{132, 262};
inline constexpr double kStainW = 200, kStainH = 74;
inline constexpr Point kBallAt{590, 372};
inline constexpr double kBallSize = 96;

// Crumbs and drops fall from the chin into the bowl at the mouth: their groups' origin is the
// height they fall to.
inline constexpr double kFallToY = kBowlAtMouth.y + kBowlH / 2 - kRimY;

// The tool panel (its own design space, bottom aligned): the row of tools.
inline constexpr double kPageW = 680, kToolY = 98;

}  // namespace assetgen::feeding
