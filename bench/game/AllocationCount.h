// Counts the process's heap allocations (every operator new), so a benchmark can report how many
// one iteration makes: painting must allocate per tick at most, never per pixel.
#pragma once

#include <cstddef>

namespace bench {

size_t allocationCount();

}  // namespace bench
