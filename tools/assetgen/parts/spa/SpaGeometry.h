// Where the spa's cat and its close-ups sit, shared by the painters and the layouts: the
// pictures are drawn around these points and the layouts put the eyes, slices, ear dirt,
// markers, claws and hint hands on the same points, so the grooming lines up whatever the art
// does. Picture points are cairo's (pixels, y down, origin top left); design points are the
// layout's (680 x 1024, y up).
#pragma once

#include "paint/Cat.h"

namespace assetgen::spa {

using cat::Point;

// The groomed cat's body picture: the whole sitting cat with its head but without eyes (the
// face's eye sprites blink over it), centred on the design point kCatCentre.
inline constexpr double kCatW = 500, kCatH = 640;
inline constexpr Point kCatCentre{340, 560};
inline constexpr Point kHead{250, 200};  // middle of the face, in the body picture
inline constexpr double kHeadR = 150;    // the head is about 2r wide
inline constexpr double kEyeDx = cat::kEyeDx * kHeadR, kEyeDy = cat::kEyeDy * kHeadR;

// A point of the body picture in the design.
constexpr Point catToDesign(Point p) {
    return {kCatCentre.x - kCatW / 2 + p.x, kCatCentre.y + kCatH / 2 - p.y};
}
// The head, eyes, inner ears and paws of the body picture, as offsets from the head's middle
// in units of the head radius (x to the cat's left on screen is negative).
constexpr Point headPoint(double dx, double dy) {
    return catToDesign({kHead.x + dx * kHeadR, kHead.y + dy * kHeadR});
}
inline constexpr Point kLeftEye = headPoint(-cat::kEyeDx, cat::kEyeDy);
inline constexpr Point kRightEye = headPoint(cat::kEyeDx, cat::kEyeDy);
inline constexpr Point kEyesMiddle = headPoint(0, cat::kEyeDy);
inline constexpr Point kLeftInnerEar = headPoint(-cat::kInnerEarDx, cat::kInnerEarDy);
inline constexpr Point kRightInnerEar = headPoint(cat::kInnerEarDx, cat::kInnerEarDy);
inline constexpr Point kLeftFrontPaw = headPoint(-cat::kFrontPawDx, cat::kFeetDy);
inline constexpr Point kRightFrontPaw = headPoint(cat::kFrontPawDx, cat::kFeetDy);
inline constexpr Point kLeftHindFoot = headPoint(-cat::kHindFootDx, cat::kFeetDy);
inline constexpr Point kRightHindFoot = headPoint(cat::kHindFootDx, cat::kFeetDy);

// The head alone, for the choice screen, where it wiggles on its own: a kTouW x kTouH picture
// holding the body picture's head with the face's middle at kTouHead.
inline constexpr double kTouW = 360, kTouH = 350;
inline constexpr Point kTouHead{180, 190};

// The eye pictures (open and closed) hold both eyes, centred between them.
inline constexpr double kEyesW = 250, kEyesH = 110;

// The face mask: a sheet over the face with holes where the eyes are, centred on kMaskCentre.
inline constexpr double kMaskW = 330, kMaskH = 270;
inline constexpr Point kMaskCentre = headPoint(0, 0.02);
// The fruit slices laid on the eyes.
inline constexpr double kSliceSize = 124;

// The ear close-up: a round frame in the middle of the screen holding one big ear (the left
// ear; the right one is its mirror image) with the dirt in its hollow.
inline constexpr Point kCloseUpCentre{340, 590};
inline constexpr double kEarFrame = 470;
inline constexpr double kEarW = 360, kEarH = 410;
inline constexpr double kEarLens = 204;  // the frame's inside, as a radius
inline constexpr Point kEarDirt{kCloseUpCentre.x - 18, kCloseUpCentre.y - 30};  // the left ear's

// The paw close-up: both front paws side by side, four toes each, a long claw under every toe.
inline constexpr double kPawsW = 500, kPawsH = 240;
inline constexpr Point kPawsCentre{340, 610};
inline constexpr double kPawCentreDx = 118;  // each paw's middle from the picture's middle
inline constexpr double kPawW = 210;
inline constexpr double kToeDx[4] = {-0.36, -0.12, 0.12, 0.36};  // toe middles, in paw widths
inline constexpr double kToeBottom = 226;                        // where the claws grow, picture y
inline constexpr double kClawW = 40, kClawH = 86;

// The nail close-up: one big paw, three toes, a long nail under each.
inline constexpr double kNailPawW = 380, kNailPawH = 330;
inline constexpr Point kNailPawCentre{340, 630};
inline constexpr double kNailPawSpan = 320;              // the paw's own width in its picture
inline constexpr double kNailToeDx[3] = {-0.3, 0, 0.3};  // in paw spans
inline constexpr double kNailToeBottom = 316;
inline constexpr double kNailW = 56, kNailH = 118;

// The tail picture; it wags about its root at the bottom left.
inline constexpr double kTailW = cat::kTailW * kHeadR, kTailH = cat::kTailH * kHeadR;
inline constexpr double kTailRootX = cat::kTailRootX, kTailRootY = cat::kTailRootY;  // an anchor (y up)
inline constexpr Point kTailRoot{kHead.x + cat::kTailDx * kHeadR, kHead.y + cat::kTailDy* kHeadR};

// The frame behind the paw and nail close-ups.
inline constexpr double kPawFrameW = 580, kPawFrameH = 460;
inline constexpr Point kPawFrameCentre{340, 560};

}  // namespace assetgen::spa
