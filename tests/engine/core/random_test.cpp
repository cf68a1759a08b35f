/*
 * Draws from `Random` and compares the results with stored values, then checks reseeding, bounds,
 * empty ranges and evenness. One generator state feeds the int and float draws alike, so a result
 * depends on the calls before it: the pinned table holds only if cells, openers, the wide draw and
 * angles are drawn in that order. A range includes its lower end and excludes its upper one.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace bt {
namespace {

// The first draws of a few seeds, as the game makes them (cells 0-8, the opener draw 1-9, a span
// as wide as an int, particle angles). Every platform must give exactly these, or `--seed N`
// plays another match there.
struct SeedDraws {
  std::uint64_t seed;
  std::array<int, 8> cells;
  std::array<int, 4> openers;
  int wide;
  std::array<float, 3> angles;
};

constexpr SeedDraws kPinned[] = {
    {0,
     {1, 8, 0, 5, 4, 0, 5, 3},
     {8, 9, 4, 6},
     1721724396,
     {0x1.efea4cp+6f, 0x1.6ea54cp+6f, 0x1.4029bep+7f}},
    {1,
     {1, 1, 4, 0, 3, 8, 4, 0},
     {6, 6, 1, 6},
     1158607878,
     {0x1.3f270ap+6f, 0x1.2d70fcp+7f, 0x1.67ae22p+6f}},
    {42,
     {6, 5, 6, 1, 8, 0, 5, 3},
     {3, 4, 1, 5},
     741085147,
     {0x1.cae22cp+7f, 0x1.298ed4p+8f, 0x1.547392p+8f}},
    {20251223,
     {3, 6, 1, 8, 8, 8, 1, 6},
     {1, 7, 3, 5},
     -26949885,
     {0x1.6c760ap+5f, 0x1.4af05ap+8f, 0x1.cd3f4cp+7f}},
};

TEST(Random, SeedsGiveThePinnedDrawsOnEveryPlatform) {
  for (const SeedDraws& pinned : kPinned) {
    SCOPED_TRACE(pinned.seed);
    Random random(pinned.seed);
    for (int cell : pinned.cells) EXPECT_EQ(random.range(0, 9), cell);
    for (int opener : pinned.openers) EXPECT_EQ(random.range(1, 10), opener);
    // The span is 2000000001 - (-2000000000) = 4000000001, more than an int can hold (2147483647)
    // but within 32 unsigned bits.
    EXPECT_EQ(random.range(-2000000000, 2000000001), pinned.wide);
    for (float angle : pinned.angles) EXPECT_EQ(random.range(0.0f, 360.0f), angle);
  }
}

TEST(Random, ReseedingRepeatsTheDraws) {
  Random random(5);
  const int first = random.range(0, 1000000);
  random.seed(5);
  EXPECT_EQ(random.range(0, 1000000), first);
}

TEST(Random, DrawsStayInsideTheirRange) {
  Random random(9);
  for (int i = 0; i < 2000; ++i) {
    const int full = random.range(INT_MIN, INT_MAX);
    EXPECT_LT(full, INT_MAX);
    const int small = random.range(-3, 2);
    EXPECT_GE(small, -3);
    EXPECT_LT(small, 2);
    const float real = random.range(-1.0f, 1.0f);
    EXPECT_GE(real, -1.0f);
    EXPECT_LT(real, 1.0f);
  }
}

TEST(Random, EmptyRangesGiveTheirLowerEnd) {
  Random random(3);
  EXPECT_EQ(random.range(4, 4), 4);
  // Reversed bounds count as empty too: 7 to 2 gives 7, not a draw between them.
  EXPECT_EQ(random.range(7, 2), 7);
  EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, EveryValueOfASmallRangeComesUpEvenly) {
  Random random(11);
  std::array<int, 9> counts{};
  constexpr int kDraws = 90000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.range(0, 9))];
  // Each count should be near 90000 / 9 = 10000. One standard deviation is about 94, so 400 leaves
  // room for more than four.
  for (int count : counts) EXPECT_NEAR(count, kDraws / 9, 400);
}

}  // namespace
}  // namespace bt
