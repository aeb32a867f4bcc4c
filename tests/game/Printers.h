// gtest printers for the engine's value types, so failures show points, rectangles and colours,
// and a point comparison within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/Math.h"

namespace eng {
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Size& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "[" << r.origin.x << ", " << r.origin.y << " " << r.size.width << " x " << r.size.height << "]";
}
inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline void PrintTo(const Color3B& c, std::ostream* os) {
    *os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
}  // namespace eng

namespace velk::test {
inline ::testing::AssertionResult vec2Near(const char* actualText, const char* expectedText, const char*,
                                           eng::Vec2 actual, eng::Vec2 expected, double eps) {
    if (std::abs(actual.x - expected.x) <= eps && std::abs(actual.y - expected.y) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actualText << " is " << ::testing::PrintToString(actual) << ", " << expectedText << " is "
           << ::testing::PrintToString(expected) << " (within " << eps << ")";
}
}  // namespace velk::test

// Both coordinates within eps; takes a streamed message like any EXPECT.
#define EXPECT_VEC2_NEAR(actual, expected, eps) \
    EXPECT_PRED_FORMAT3(::velk::test::vec2Near, actual, expected, eps)
