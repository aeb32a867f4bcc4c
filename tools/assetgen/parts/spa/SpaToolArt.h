// The spa's tools as the child sees them in the panel and in the hand: comb, two shampoo
// bottles and the soapy hand that rubs their foam in, shower head, towel, hair dryer, cotton
// bud, nail clipper (open and snipping), powder puff and its box (shut and open), the fruit
// icons, and the clock whose hand runs while the slices lie on the eyes. Tools drawn to be
// dragged keep their working end where the spa expects it (the comb's teeth, the shower's
// nozzle and the dryer's at the top left, the towel's, the bud's and the clipper's at the top).
#pragma once

#include "paint/Canvas.h"
#include "paint/Color.h"
#include "parts/spa/SpaGroomingArt.h"

namespace assetgen::spa::tools {

Canvas comb();
Canvas shampoo(const Rgb& colour, bool hearts);
Canvas soapyHand();
Canvas showerHead();
Canvas towel();
Canvas hairDryer();
Canvas cottonBud();
Canvas nailClipper(bool snipping);
// The puff is shown at its own size in the panel, where it grows in from nothing.
Canvas powderPuff();
inline constexpr double kPuffSize = 140;
Canvas powderBox(bool open);
// The whole fruit with the slice it gives.
Canvas fruitIcon(grooming::Fruit fruit);
// The clock's face (its middle is kClockMiddle) and its hand, which turns about its foot.
Canvas clockFace();
Canvas clockHand();
inline constexpr double kClockW = 172, kClockH = 188;
inline constexpr double kClockMiddleY = 108;  // picture y of the face's middle; x is the middle
inline constexpr double kHandW = 22, kHandH = 66, kHandFoot = 10;  // the foot: picture y from the bottom

}  // namespace assetgen::spa::tools
