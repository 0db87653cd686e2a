/*
 * Checks MulDiv against a table of exact quotients, covering rounding, signs and failure. Each row
 * is independent, and a mismatch prints its three arguments.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/win32.h"

namespace {

struct MulDivCase {
  int number, numerator, denominator, expected;
};

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZeroAndFailsWithMinusOne) {
  // A result of -1 is ambiguous, since -1 * 1 / 1 gives it too; the failing rows are a zero
  // divisor and quotients outside int. INT_MIN * -1 is 2147483648, one above INT_MAX. A large
  // product alone is no failure: INT_MAX * 2 / 3 fits again after the division.
  const MulDivCase cases[] = {
      {8, 96, 72, 11},     // 10.67
      {8, 120, 72, 13},    // 13.33
      {1, 108, 72, 2},     // 1.5
      {-1, 108, 72, -2},   // -1.5
      {3, 1, -2, -2},      // -1.5 through a negative divisor
      {-3, -1, 2, 2},      // 1.5 from two negatives
      {-3, 1, -2, 2},      // 1.5 through a negative divisor
      {-8, 96, 72, -11},   // -10.67
      {-8, 120, 72, -13},  // -13.33
      {1, 1, 3, 0},        // 0.33
      {2, 1, 3, 1},        // 0.67
      {-1, 1, 3, 0},       // -0.33
      {0, 5, 7, 0},
      {5, 1, 0, -1},  // zero divisor
      {0, 0, 0, -1},
      {INT_MAX, 2, 1, -1},  // overflow
      {INT_MIN, -1, 1, -1},
      {INT_MIN, 1, -1, -1},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the 64-bit product does not overflow
      {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {INT_MIN, 1, 1, INT_MIN},
      {INT_MAX, INT_MAX, 1, -1},
      {INT_MAX, 3, 2, -1},
      {INT_MAX, 2, 3, 1431655765},  // 1431655764.67
  };
  for (const MulDivCase& c : cases) {
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << "MulDiv(" << c.number << ", " << c.numerator << ", " << c.denominator << ")";
  }
}

}  // namespace
