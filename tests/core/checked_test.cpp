/*
 * Feeds the bounds-checked array helpers and the arithmetic helpers the inputs for which plain C++
 * has no defined result, and pins the substitute each one returns.
 */
#include "core/checked.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

namespace core {
namespace {

TEST(Checked, StaysInsideTheArray) {
  std::array values{4, 5, 6};
  store(values, 3, 9);
  store(values, -1, 9);
  store(values, 2, 7);
  EXPECT_EQ(at(values, 2), 7);
  EXPECT_EQ(at(values, 3), 0);
  // The third argument replaces the default of 0 as the answer for a bad index.
  EXPECT_EQ(at(values, -1, 8), 8);
  EXPECT_EQ(countIn(values, -2), 0);
  EXPECT_EQ(firstOf(values, 99).size(), 3U);
}

TEST(Checked, ArithmeticIsDefinedForEveryValue) {
  EXPECT_EQ(saturatingAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(saturatingMul(INT_MAX, -2), INT_MIN);
  // The true quotient is 2147483648, one more than an int holds, so it is held at INT_MAX.
  EXPECT_EQ(divide(INT_MIN, -1), INT_MAX);
  EXPECT_EQ(divide(7, 0), 0);
  EXPECT_EQ(modulo(INT_MIN, -1), 0);
  EXPECT_EQ(toInt(-1e30), INT_MIN);
  EXPECT_EQ(toInt(NAN), 0);
  EXPECT_EQ(ratio(1, 0), 0.0F);
  EXPECT_EQ(fraction(5, 4), 1.0F);
}

}  // namespace
}  // namespace core
