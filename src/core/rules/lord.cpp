/*
 * Works out a lord's limits, refill times and level from the arguments alone, with wide or
 * floating-point sums brought back to int at the end.
 */
#include "core/rules/lord.h"

#include <cstdint>
#include <cstdlib>

#include "core/checked.h"

namespace core {
namespace {

constexpr int64_t kHour = 3600;

}  // namespace

int mostEnergy(int level) { return saturate((int64_t{level} + 9) * 2); }

int experienceNeeded(int level) {
  // The factor stays 1 up to level 99 and then grows: at level 199 it is 2, so 4602 becomes 9204.
  const float steepness = std::max(1.0F, static_cast<float>(int64_t{level} + 1) * 0.01F);
  return toInt(static_cast<float>(int64_t{level} * 23 + 25) * steepness);
}

int tokenPeriod(int level) { return saturate(2 * (kHour - level)); }

int taskPeriod(int level) { return toInt(120.0F - 0.1F * static_cast<float>(level)); }

int battlePeriod(int level) { return saturate(kHour - 3 * int64_t{level}); }

RefillTimes refillTimes(int seconds, int period, int bonus) {
  const float factor = (100.0F - 0.5F * static_cast<float>(bonus)) / 100.0F;
  const auto sped = [factor](int time) { return toInt(static_cast<float>(time) * factor); };
  // The remainder is taken before the bonus: 700 seconds, a period of 300 and a bonus of 100 give
  // 50 and 350.
  return {.next = period > 0 ? sped(seconds % period) : 0, .full = sped(seconds)};
}

int levelAfterLevelUp(int current, int reported) {
  return std::abs(int64_t{reported} - current) <= 2 ? reported : saturatingAdd(current, 1);
}

}  // namespace core
