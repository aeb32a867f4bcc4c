// The cat's three voices, which the game picks at random when the child puts a tool down: a
// kitten's short mew, a contented cat's greeting trill that settles into a purr, and a grown
// cat's long questioning meow.
#pragma once

#include "sound/Sound.h"

namespace assetgen::cat {

Sound kittenMew();
Sound trillAndPurr();
Sound questioningMeow();

}  // namespace assetgen::cat
