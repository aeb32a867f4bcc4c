// The makeup panel's pictures: the eye-colour box shut and open (a round compact with coloured
// lenses inside), the eyeliner box (a case of pencils), the eyeliner pen, the eyeshadow palette
// shut and open with its sponge brush, three mascara jars and their lash wands (one cap colour
// for each kind of lashes), and the lipsticks with their boxes. Each brush picture leaves room
// for its tip (MakeupFaceArt's tips), which the panel and the carried copy put on at the point
// the catalogue names; the brushes are drawn upright, tip at the top.
#pragma once

#include "paint/Canvas.h"
#include "paint/Color.h"

namespace assetgen::makeup::tools {

inline constexpr double kPenW = 92, kPenH = 250;
inline constexpr double kSpongeBrushW = 56, kSpongeBrushH = 210;
inline constexpr double kWandW = 72, kWandH = 200;

Canvas eyeColourBox(bool open);
Canvas eyelinerBox();
Canvas eyelinerPen();
Canvas eyeshadowPalette(bool open);
Canvas eyeshadowBrush();
// The jar and the wand of lashes kind 1, 2 or 3.
Canvas mascaraJar(int kind);
Canvas lashWand(int kind);
Canvas lipstick(const Rgb& colour);
Canvas lipstickBox(const Rgb& colour);

}  // namespace assetgen::makeup::tools
