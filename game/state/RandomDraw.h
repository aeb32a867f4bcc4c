// The game's one random draw. Every choice the game leaves to chance (which cat sound, where a
// star lands, which hole a mole pops from) asks randomBelow(n) for a value in 0..n-1. By default
// that is lrand48() % n, never seeded, as the game has always drawn; a test swaps in a source of
// its own with RandomSource::set and gets the default back with RandomSource::reset.
#pragma once

#include <functional>

namespace velk {

// A value in 0..n-1; 0 when n <= 0.
long randomBelow(long n);

class RandomSource {
public:
    // `next` returns a non-negative value; randomBelow takes it modulo n.
    static void set(std::function<long()> next);
    static void reset();
};

}  // namespace velk
