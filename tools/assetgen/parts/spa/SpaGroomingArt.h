// The pictures of the spa that show what grooming does to the cat, one canvas each: the dirt
// the child cleans away (leaves, muddy tangles, dust, ear dirt), what the tools leave behind
// (foam, water drops, the fluffed-up fur of the dryer, the face mask, the fruit slices on the
// eyes), and the frames, markers, cushion and title of the spa's screens. Leaves and water
// drops are glyphs of the emoji font; the rest is drawn so it fits the cat's own shapes.
#pragma once

#include "paint/Canvas.h"
#include "paint/Color.h"

namespace assetgen::spa::grooming {

enum class Leaf { Maple, Autumn, Sprig };
Canvas leaf(Leaf kind);
// A clump of mud matted into the fur, with stray tangled hairs; `seed` varies its shape.
Canvas mud(unsigned seed);
// Grey dust smudged over the cat's chest and tummy.
Canvas dust();
// Dirt in the cat's ear, small (on the cat) or big (in the ear close-up).
Canvas earDirt(bool closeUp);
// A cluster of foam bubbles tinted with the shampoo's colour; `seed` varies the bubbles.
Canvas foam(const Rgb& tint, unsigned seed);
// A water drop; `size` is its height.
Canvas waterDrop(int size);
// Fur blown up all round the cat's outline while the dryer blows.
Canvas blownFur();
// The dried coat: soft fluff all round the outline and glossy curls on the fur.
Canvas dryFur();
// The sparkle powder on the coat: a pearly shimmer and sparkles all over the cat.
Canvas glitter();
// The face mask, with holes for the eyes and the nose.
Canvas faceMask();

enum class Fruit { Banana, Orange, StrawberryRight, StrawberryLeft };
// A slice to lay on an eye, kSliceSize square.
Canvas slice(Fruit fruit);

// A long claw hanging from its root at the top middle of a w x h box.
void claw(cairo_t* cr, double w, double h);

// The spinning ring that marks an ear to tap.
Canvas earMarker();
// The round frame of the ear close-up and the rounded one of the paw close-ups.
Canvas roundFrame();
Canvas pawFrame();
// The tufted cushion the cats sit on while the child chooses.
Canvas cushion();
// The title ribbon of the choice screen, and the two words that take turns on it.
Canvas ribbon();
Canvas titleWords(const char* words, const Rgb& fill);

}  // namespace assetgen::spa::grooming
