// The pictures of what the dress-up cat wears, one painter per kind of item and the look of
// each numbered item as a table: shoes for all four feet, a pair of earrings, hair pieces,
// headwear, necklaces, dresses (some with a back part worn behind the cat), toys. Every worn
// picture is painted on its spot of DressGeometry.h; the list icons show the same item on a
// tile, and icon 0 of every list is a clear "none" sign.
#pragma once

#include "paint/Canvas.h"

namespace assetgen::dress::art {

// How many items of each list the painters know.
inline constexpr int kShoeCount = 10, kHeadwearCount = 8, kEarringCount = 10, kDressCount = 12,
                     kNecklaceCount = 10, kHairCount = 10, kToyCount = 10;

Canvas shoesWorn(int n);
Canvas shoeIcon(int n);
Canvas earringsWorn(int n);
Canvas earringIcon(int n);
Canvas hairWorn(int n);
// The hair piece on a cat's head, for its icon and the category.
Canvas hairOnHead(int n);
Canvas headwearWorn(int n);
Canvas necklaceWorn(int n);
Canvas dressWorn(int n);
bool hasBack(int n);
Canvas dressBack(int n);
// The dress with its back part, for its icon.
Canvas dressWhole(int n);
Canvas toyWorn(int n);
// The "none" sign: what icon 0 shows and what a pulled-out item 0 looks like.
Canvas noneSign(int size);

// A list icon: `item` fitted on a tile of kIcon pixels.
Canvas icon(const Canvas& item);
// A category tool of the panel: `item` fitted on a round tile of kTool pixels.
Canvas tool(const Canvas& item);
// An emoji glyph as a picture of `size` pixels.
Canvas glyph(char32_t codepoint, int size);

}  // namespace assetgen::dress::art
