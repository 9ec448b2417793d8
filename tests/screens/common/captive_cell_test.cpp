/*
 * Checks two pure helpers: a bar length that grows from 0 to 114 as the surplus falls from the
 * whole period to nothing, and a countdown text without leading zeros.
 */
#include "screens/common/captive_cell.h"

#include <gtest/gtest.h>

#include <climits>

namespace screens {
namespace {

TEST(CaptiveCell, TheBarStaysWithinItsTroughForAnyPeriod) {
  // A zero period must give a length, not a division by zero, and INT_MIN must end at 114 without
  // overflowing.
  const struct {
    int surplus, period, length;
  } kCases[] = {{3600, 3600, 0}, {1800, 3600, 57}, {0, 3600, 114},   {30, 60, 57},
                {5, 0, 0},       {9000, 3600, 0},  {INT_MIN, 1, 114}};
  for (const auto& c : kCases) EXPECT_EQ(captiveProgress(c.surplus, c.period), c.length) << c.surplus;
}

TEST(CaptiveCell, TheCountdownIsUnpadded) {
  EXPECT_EQ(hmstext(3909), "1:5:9");
  EXPECT_EQ(hmstext(-1), "0:0:0");
}

}  // namespace
}  // namespace screens
