// Where the makeup mirror's cat and its paint layers sit, shared by the painters and the layout:
// every cat's face is the same head of the one cat model at the same size, so one set of
// points serves all three, and the paint layers (eyeliner, eyeshadow, lashes, lipstick) are
// pictures over the same spots of every face. The brushes' source pictures are drawn around the
// eyes and the mouth of these points, so paint lands along the eyes, on the lids, on the lash
// line and on the lips. Picture points are cairo's (pixels, y down, origin top left); design
// points are the layout's (680 x 1024, y up).
#pragma once

#include "paint/Cat.h"

namespace assetgen::makeup {

using cat::Point;

// The face picture: the head with open eyes in the cat model's face box, its middle at
// kFaceMiddle.
inline constexpr double kFaceR = 200;
inline constexpr cat::FaceBox kFaceBox = cat::faceBox(kFaceR);
inline constexpr double kFaceW = kFaceBox.w, kFaceH = kFaceBox.h;
inline constexpr Point kFaceMiddle = kFaceBox.middle;
inline constexpr Point kFaceCentre{300, 660};  // the face picture's centre in the design

// The eyes of the face picture: ellipses of kEyeRx x kEyeRy around each eye's middle.
inline constexpr Point kEyesMiddle{kFaceMiddle.x, kFaceMiddle.y + cat::kEyeDy* kFaceR};
inline constexpr double kEyeDx = cat::kEyeDx * kFaceR;
inline constexpr double kEyeRx = 0.2 * kFaceR, kEyeRy = 0.25 * kFaceR;
// The mouth: the upper lip's line meets the line down from the nose here.
inline constexpr Point kLip{kFaceMiddle.x, kFaceMiddle.y + 0.43 * kFaceR};
// The painted lips sit this much below that point, so their bow stays under the nose.
inline constexpr double kLipsBelowMouth = 8;

// A region of the face picture: a picture of size (w, h) whose centre is `centre`.
struct Region {
    double w, h;
    Point centre;
    // A face point in the region picture's own points.
    constexpr Point local(Point face) const {
        return {face.x - (centre.x - w / 2), face.y - (centre.y - h / 2)};
    }
};

// The pupils picture holds both pupils, centred between the eyes.
inline constexpr Region kPupils{300, 130, kEyesMiddle};
// The three eye layers share one region around both eyes, lids and lashes.
inline constexpr Region kEyeLayer{400, 230, {kEyesMiddle.x, kEyesMiddle.y - 24}};
inline constexpr Region kLipLayer{180, 110, {kLip.x, kLip.y + 10}};

// A face point as a position in the face sprite's node space (y up).
constexpr Point inFaceNode(Point face) {
    return {face.x, kFaceH - face.y};
}

// The body picture: the cat model's body, with the head's middle at kBodyHead.
inline constexpr double kBodyW = 620, kBodyH = 680;
inline constexpr Point kBodyHead{310, 110};

// A face-picture point in the design.
constexpr Point faceToDesign(Point face) {
    return {kFaceCentre.x - kFaceW / 2 + face.x, kFaceCentre.y + kFaceH / 2 - face.y};
}
inline constexpr Point kHeadInDesign = faceToDesign(kFaceMiddle);
// The body picture's centre in the design, so that its head point lies under the face's middle.
inline constexpr Point kBodyCentre{kHeadInDesign.x - kBodyHead.x + kBodyW / 2,
                                   kHeadInDesign.y + kBodyHead.y - kBodyH / 2};
// The spa's tail picture is drawn for a head of this radius; here it grows with the face.
inline constexpr double kSpaHeadR = 150;
inline constexpr double kTailScale = kFaceR / kSpaHeadR;
inline constexpr Point kTailRoot{kHeadInDesign.x + cat::kTailDx * kFaceR,
                                 kHeadInDesign.y - cat::kTailDy* kFaceR};

}  // namespace assetgen::makeup
