// Rewards that are claimed once, when some count has come far enough.
#pragma once

#include <cstdint>

namespace practice {

// As the replies number them.
enum Milestone : int32_t { kNotMet, kClaimable, kClaimed };

constexpr Milestone milestone(int progress, int goal, bool claimed) {
  if (claimed) return kClaimed;
  return progress >= goal ? kClaimable : kNotMet;
}

}  // namespace practice
