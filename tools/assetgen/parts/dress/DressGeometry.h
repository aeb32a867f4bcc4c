// Where the dress-up cat and everything it wears sit, shared by the painters and the layout
// "4.csb": each worn picture is drawn around its own middle and the layout puts that middle on
// the cat's part it belongs to (shoes on the four feet, earrings under the ears, hair and hats on
// the head, the necklace under the chin, the dress on the body, the toy beside the right front
// paw). Points are in head radii from the face's middle (x to the right, y down), as the cat
// model measures them; the layout turns them into design points (680 x 1024, y up).
//
// The face is drawn in the cat model's face box, as the makeup scene's face picture is, so the
// made-up face that replaces it keeps its shape.
#pragma once

#include "paint/Cat.h"

namespace assetgen::dress {

using cat::Point;

inline constexpr double kR = 125;                // the head radius in the design
inline constexpr Point kHeadMiddle{265, 630};    // design point of the face's middle
inline constexpr double kSpaR = 150;             // the spa's pictures (tail) are drawn for this head
inline constexpr double kSpaScale = kR / kSpaR;  // so the body is painted at this scale

// A point in head radii from the face's middle, in the design.
constexpr Point design(double dx, double dy) {
    return {kHeadMiddle.x + dx * kR, kHeadMiddle.y - dy * kR};
}

// The body picture: the spa's body canvas (500 x 640 for a 150 head, the head's middle at
// (250, 200)), scaled; its centre lies 120 spa points below the face's middle.
inline constexpr double kBodyW = 500 * kSpaScale, kBodyH = 640 * kSpaScale;
inline constexpr Point kBodyHead{250 * kSpaScale, 200 * kSpaScale};
inline constexpr Point kBodyCentre{kHeadMiddle.x, kHeadMiddle.y - 120 * kSpaScale};
inline constexpr Point kTailRoot = design(cat::kTailDx, cat::kTailDy);

// The face box and the cat's own face picture drawn to fill it.
inline constexpr cat::FaceBox kFaceBox = cat::faceBox(kR);
inline constexpr double kFaceW = kFaceBox.w, kFaceH = kFaceBox.h;
inline constexpr Point kFaceInBox = kFaceBox.middle;  // picture point, y down
inline constexpr Point kFaceCentre{kHeadMiddle.x, kHeadMiddle.y + kFaceBox.middleBelowCentre};

// Each worn picture: its size in pixels and the design point of its middle.
struct Spot {
    double w, h;
    Point at;
    // A point in head radii as a pixel of the picture (y down).
    constexpr Point pixel(double dx, double dy) const {
        return {w / 2 + dx * kR - (at.x - kHeadMiddle.x), h / 2 + dy * kR + (at.y - kHeadMiddle.y)};
    }
};

inline constexpr Spot kShoes{380, 110, design(0, cat::kFeetDy)};
inline constexpr double kEarringDx = 1.0, kEarringDy = -0.28;  // where the earrings hang from
inline constexpr Spot kEarrings{350, 130, design(0, kEarringDy + 0.4)};
inline constexpr Spot kHair{250, 130, design(0, -0.74)};
inline constexpr Spot kHeadwear{170, 170, design(0, -1.02)};
inline constexpr Spot kNecklace{170, 96, design(0, 0.98)};
inline constexpr Spot kDress{330, 260, design(0, 1.55)};
inline constexpr Spot kDressBack{440, 340, design(0, 1.45)};
inline constexpr Spot kToy{150, 150, design(0.98, 2.2)};

// List icons: the picture in the list is this square (the list shows it 1.28 times larger).
inline constexpr int kIcon = 96;
// A category tool of the panel.
inline constexpr int kTool = 124;

}  // namespace assetgen::dress
