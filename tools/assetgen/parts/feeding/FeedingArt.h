// The feeding room's pictures: the cat's mouths as sprites of their own (the cat model's closed,
// chewing, drinking and satisfied mouths), three bowls and the food and water that fill them, three bags of
// cat food (fish, chicken and shrimp on their labels, tilted ready to pour), the water bottle upright and
// pouring, the broom, the cloth, the kiss, the ball, the fish and fish bone of the fish game,
// crumbs and drops that fall while the cat eats and drinks, and what is left on the floor. Each
// painter returns a canvas of the size FeedingGeometry.h gives it.
#pragma once

#include "paint/Canvas.h"
#include "paint/Cat.h"

namespace assetgen::feeding::art {

// One of the cat model's mouths, on its own, to lie over the one painted in the cat's picture.
Canvas mouth(cat::Mouth kind);

// Bowl 1 pink with paw prints, 2 blue with fish, 3 yellow with hearts.
Canvas bowl(int number);
// A heap of kibble and a pool of water in the opening of a bowl, anchored at its front edge.
Canvas foodLevel();
Canvas waterLevel();

// The bowl picker's button (three bowls) and the food picker's (three bags).
Canvas bowlsButton();
Canvas bagsButton();
// Food 1 fish, 2 chicken, 3 shrimp; the bag's open corner is at its left edge.
Canvas foodBag(int number);
inline constexpr double kBagW = 170, kBagH = 186;

Canvas bottleUpright();
// Tipped to pour, its spout at the left edge, 30% from the top.
Canvas bottlePouring();
inline constexpr double kPourBottleW = 160, kPourBottleH = 240;

// The broom's bristles are at the bottom, where it sweeps.
Canvas broom();
Canvas cloth();
Canvas kiss();
Canvas ball();
Canvas fishTool();
Canvas fish(int kind);
Canvas fishBone();

// One crumb and one drop that fall from the chin; crumbs and the water stain left on the floor.
Canvas crumb();
Canvas drop();
Canvas floorCrumbs();
Canvas stain();

// The room's background, 680 x 1024.
Canvas room();

}  // namespace assetgen::feeding::art
