// The game's cat, the one model every picture of a cat is painted from: the spa, the makeup
// mirror, dress-up, feeding, the show, the logo and the dialogs all draw the same three cats.
// Each cat has its own coat so a child tells them apart at a glance: a ginger tabby, a
// blue-grey tabby with white socks and a white blaze, and a white cat with ginger and grey
// patches.
//
// The parts are painted separately, as the scenes move and swap them: the head (with or
// without its mouth, which a scene may show as its own sprite), the body with its legs and
// paws, the tail, the eyes (open, closed, or smiling) and the coloured pupils that sit in open
// eyes, the mouths a scene switches between, an ear and a paw drawn big for close-ups. Sizes
// are in head radii r: the head is about 2r wide, its ears rise 1.2r above the face's middle,
// the body's base is kBaseDy radii below it. Every painter draws in the current cairo user
// space around the points it is given.
#pragma once

#include <cairo.h>

#include "paint/Color.h"

namespace assetgen::cat {

struct Point {
    double x = 0, y = 0;
};

enum class Coat { Tabby, Socks, Patches };

struct Colours {
    Rgb fur, marking, belly, innerEar, nose, line;
    Rgb paws;   // paws and lower legs
    Rgb patch;  // the second patch colour of a patched coat
    Rgb iris;   // the pupils' colour
    Coat coat;
};

inline constexpr int kCats = 3;
// Cat 1, 2 or 3; any other number is cat 1.
const Colours& colours(int number);

// Where the parts sit, in head radii from the face's middle (y down).
inline constexpr double kEyeDx = 0.42, kEyeDy = 0.05;
inline constexpr double kEarTopDy = 1.2;
inline constexpr double kBaseDy = 2.8;
inline constexpr double kFrontPawDx = 0.36, kHindFootDx = 1.05, kFeetDy = kBaseDy - 0.12;
inline constexpr double kInnerEarDx = 0.69, kInnerEarDy = -0.74;
// The tail grows from (kTailDx, kTailDy); its picture is kTailW x kTailH radii with the root
// at the anchor (kTailRootX, kTailRootY) counted from its bottom left.
inline constexpr double kTailDx = 1.0, kTailDy = 8.0 / 3;
inline constexpr double kTailW = 1.4, kTailH = 2.2;
inline constexpr double kTailRootX = 0.1, kTailRootY = 0.06;

// The face box: the picture of a cat's face on its own (the head with its ears), 2.5 x 2.2 head
// radii with the face's middle 0.2 radii below the box's centre. Every scene that shows the
// face apart from the body draws it in this box, so a face made up in one scene fits the others.
struct FaceBox {
    double w, h;
    Point middle;              // the face's middle in the box, picture points (y down)
    double middleBelowCentre;  // how far that middle lies below the box's centre
};
// The face box for a head of radius r, reckoned in tenths of r so whole sizes stay whole.
constexpr FaceBox faceBox(double r) {
    const double w = r * 25 / 10, h = r * 22 / 10, below = r * 2 / 10;
    return {w, h, {w / 2, h / 2 + below}, below};
}

enum class Eyes { Open, Closed, Happy };
enum class Mouth { None, Smile, Chewing, Drinking, Satisfied };

// The head around the face's middle, without eyes (they blink over it), with its nose,
// whiskers and the given mouth.
void head(cairo_t* cr, Point middle, double r, const Colours& c, Mouth mouth = Mouth::Smile);
// Torso, haunches, legs and paws of a cat whose head has its middle at `headMiddle`. Paint the
// head afterwards: it covers the neck.
void body(cairo_t* cr, Point headMiddle, double r, const Colours& c);
// A tail rising from its root at the bottom left of a w x h box into a curl at the top right.
void tail(cairo_t* cr, double w, double h, const Colours& c);
// The outline of the whole cat (head, ears, torso, haunches) as one path of overlapping
// shapes, for pictures that follow the cat's shape; fill it with the winding rule.
void silhouette(cairo_t* cr, Point headMiddle, double r);
// Both eyes, centred between them.
void eyes(cairo_t* cr, Point middle, double r, Eyes eyes);
// The coloured pupils that sit in open eyes, centred between them.
void pupils(cairo_t* cr, Point middle, double r, const Rgb& iris);
// The mouth under the nose of a face whose middle is `middle`.
void mouth(cairo_t* cr, Point middle, double r, Mouth mouth);
// The head with its eyes: the cat's face for badges and spinners.
void portrait(cairo_t* cr, Point middle, double r, const Colours& c, Eyes eyes = Eyes::Open,
              Mouth mouth = Mouth::Smile);
// A whole cat sitting on (cx, baseY), `height` tall from its base to its ear tips: tail, body,
// head and eyes.
void sitting(cairo_t* cr, double cx, double baseY, double height, const Colours& c, Eyes eyes = Eyes::Open,
             Mouth mouth = Mouth::Smile);

// One ear, big, in a w x h box seen through a round lens of radius `lens` about its middle, the
// head's fur along the bottom; the left ear (mirror it for the right one).
void bigEar(cairo_t* cr, double w, double h, double lens, const Colours& c, bool patched);
// A leg coming down from `top` into a paw whose toes (at toeDx, in paw widths from its middle)
// end at `bottom`, with a pink bean on every toe; the leg fades out at the top.
void bigPaw(cairo_t* cr, double cx, double top, double width, double bottom, const double* toeDx, int toes,
            const Colours& c);

}  // namespace assetgen::cat
