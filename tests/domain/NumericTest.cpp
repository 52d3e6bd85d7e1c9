/*
 * Checks the numeric helpers: half-up rounding, rounding to a number of decimals, one-decimal
 * ceiling and floor, and the range of integers a double holds exactly.
 */
#include "domain/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brelmora {
namespace {

struct Case {
  double input;
  double expected;
};

// Ties go towards plus infinity, so -2.5 becomes -2 and not -3.
TEST(NumericTest, RoundHalfUpSendsHalvesTowardsPlusInfinity) {
  const Case cases[] = {
      {0.5, 1.0},
      {1.5, 2.0},
      {2.5, 3.0},
      {-0.5, 0.0},
      {-1.5, -1.0},
      {-2.5, -2.0},
      {1.4, 1.0},
      {-1.6, -2.0},
      {-0.4, 0.0},
      {7.0, 7.0},
      // floor(x + 0.5) gets these two wrong: the addition itself rounds.
      {0.49999999999999994, 0.0},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& c : cases) {
    const double rounded = roundHalfUp(c.input);
    EXPECT_EQ(rounded, c.expected) << "input " << c.input;
    // EXPECT_EQ treats -0.0 as equal to 0.0, so a negative zero from -0.5 or -0.4 is caught only
    // through signbit.
    EXPECT_FALSE(std::signbit(rounded) && rounded == 0.0) << "-0 from " << c.input;
  }
  // NaN and infinity pass through unchanged.
  EXPECT_TRUE(std::isnan(roundHalfUp(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(roundHalfUp(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

// The expected values follow from rounding the scaled double rather than the decimal text, so some
// inputs land below their apparent tie.
TEST(NumericTest, RoundToMatchesScaledRoundingIncludingBinaryQuirks) {
  struct DecimalCase {
    double input;
    int decimals;
    double expected;
  };
  const DecimalCase cases[] = {
      {1.005, 2, 1.0},  // 1.005 * 100 is 100.49999999999999
      {1.255, 2, 1.25}, {2.675, 2, 2.68},     {0.125, 2, 0.13},   {1.45, 1, 1.5},
      {-1.45, 1, -1.4}, {1234.5678, 0, 1235}, {1.0005, 3, 1.001},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundTo(c.input, c.decimals), c.expected)
        << "input " << c.input << " decimals " << c.decimals;
  }
}

TEST(NumericTest, OneDecimalCeilingAndFloor) {
  // 0.1*3 is slightly above 0.3, so its ceiling is 0.4. A negative value such as -1.29 ceils
  // towards zero, to -1.2.
  const Case ceilings[] = {{1.21, 1.3}, {1.2, 1.2}, {0.1 * 3, 0.4}, {-1.29, -1.2}};
  for (const auto& c : ceilings) {
    EXPECT_EQ(ceilToOneDecimal(c.input), c.expected) << "input " << c.input;
  }
  // The floor of -0.05 goes down to -0.1, away from zero.
  const Case floors[] = {{2.39, 2.3}, {0.29, 0.2}, {0.7, 0.7}, {-0.05, -0.1}, {7.0, 7.0}};
  for (const auto& c : floors) {
    EXPECT_EQ(floorToOneDecimal(c.input), c.expected) << "input " << c.input;
  }
}

TEST(NumericTest, SafeIntegers) {
  // 2^53 - 1 is the largest value below which every integer is exactly representable in a double.
  EXPECT_EQ(kMaxSafeInteger, std::ldexp(1.0, 53) - 1);
  EXPECT_TRUE(isSafeInteger(0.0));
  EXPECT_TRUE(isSafeInteger(kMaxSafeInteger));
  EXPECT_TRUE(isSafeInteger(-kMaxSafeInteger));
  // kMaxSafeInteger + 1 is 2^53, which falls outside the range.
  EXPECT_FALSE(isSafeInteger(kMaxSafeInteger + 1));
  EXPECT_FALSE(isSafeInteger(1.5));
  EXPECT_FALSE(isSafeInteger(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(isSafeInteger(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace brelmora
