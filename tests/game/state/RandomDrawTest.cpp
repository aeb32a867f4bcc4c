// The game's one random draw: a source of the test's own replaces the default and reset brings
// the default back, which is lrand48() % n, never seeded by the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "state/RandomDraw.h"

namespace velk::test {
namespace {

class RandomDraw : public ::testing::Test {
protected:
    void TearDown() override { RandomSource::reset(); }
};

TEST_F(RandomDraw, ATestSourceIsTakenModuloN) {
    std::vector<long> values = {0, 7, 10, 23, -3};
    size_t next = 0;
    RandomSource::set([&] { return values[next++]; });
    EXPECT_EQ(randomBelow(10), 0);
    EXPECT_EQ(randomBelow(10), 7);
    EXPECT_EQ(randomBelow(10), 0);
    EXPECT_EQ(randomBelow(5), 3);
    EXPECT_EQ(randomBelow(10), 3) << "a negative value still gives a value in range";
    EXPECT_EQ(next, values.size());
}

TEST_F(RandomDraw, NoRangeGivesZeroWithoutDrawing) {
    int draws = 0;
    RandomSource::set([&] {
        ++draws;
        return 5L;
    });
    EXPECT_EQ(randomBelow(0), 0);
    EXPECT_EQ(randomBelow(-4), 0);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(randomBelow(1), 0);
    EXPECT_EQ(draws, 1);
}

TEST_F(RandomDraw, TheDefaultIsTheSystemsSequenceModuloN) {
    RandomSource::set([] { return 1L; });
    RandomSource::reset();
    srand48(42);
    std::vector<long> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(lrand48() % 360);
    srand48(42);
    for (long want : expected) EXPECT_EQ(randomBelow(360), want);
}

}  // namespace
}  // namespace velk::test
