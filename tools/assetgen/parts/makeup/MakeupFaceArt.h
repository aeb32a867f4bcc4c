// The pictures of the makeup face: each cat's face (the cat model's head with open eyes) and
// body, the pupils in every colour, and what the brushes lay on the face — eyeliner along the
// upper lids with a little wing, eyeshadow on the lids, three kinds of lashes (along the upper
// lash line, under the eyes, long ones at the outer corners) in four shapes each, lipstick on
// the lips — each drawn on the region of its paint layer (MakeupGeometry.h), and the layers'
// empty canvases. Also the list icons of every item and the tips the brushes wear.
#pragma once

#include "paint/Canvas.h"
#include "paint/Color.h"

namespace assetgen::makeup::art {

Canvas face(int cat);
Canvas body(int cat);
Canvas pupils(const Rgb& iris);

// Paint sources, each the size of its layer.
Canvas eyeliner(const Rgb& colour);
Canvas eyeshadow(const Rgb& colour);
// Lashes of `kind` (1 upper, 2 lower, 3 outer corners) in `shape` 1 to 4.
Canvas lashes(int kind, int shape);
Canvas lipstick(const Rgb& colour);
Canvas emptyEyeLayer();
Canvas emptyLipLayer();

// List icons.
Canvas pupilIcon(const Rgb& iris);
Canvas eyeshadowIcon(const Rgb& colour);
Canvas eyelinerIcon(const Rgb& colour, bool none);
Canvas lashIcon(int shape);

// Tips worn by the brushes, in the panel and on the carried copy.
Canvas eyelinerTip(const Rgb& colour, bool none);
Canvas eyeshadowTip(const Rgb& colour);
Canvas lashTip(int kind, int shape);

}  // namespace assetgen::makeup::art
