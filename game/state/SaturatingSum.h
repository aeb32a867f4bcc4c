// Sums of coins and counters that stop at the ends of int instead of wrapping around: a saved
// count at the largest int that earns one more stays there, and a price taken from the smallest
// stays at the smallest. Every sum of a saved count goes through these.
#pragma once

#include <cstdint>
#include <limits>

namespace velk {

constexpr int clampToInt(int64_t value) {
    constexpr int64_t lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    return static_cast<int>(value < lowest ? lowest : value > highest ? highest : value);
}

constexpr int saturatingAdd(int a, int b) {
    return clampToInt(static_cast<int64_t>(a) + b);
}

constexpr int saturatingSubtract(int a, int b) {
    return clampToInt(static_cast<int64_t>(a) - b);
}

}  // namespace velk
