// A seedable source of random numbers that gives the same sequence everywhere.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // From 0 up to, but not including, 1.
  double unit() {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    const uint64_t mixed = (state_ ^ (state_ >> 31)) * 0xBF58476D1CE4E5B9U;
    return static_cast<double>(mixed >> 33) / 0x1p31;
  }

  // From 0 to `count` - 1; 0 when there is nothing to choose from.
  int below(int count) { return count > 0 ? static_cast<int>(unit() * count) : 0; }

  float between(float low, float high) { return low + (high - low) * static_cast<float>(unit()); }

 private:
  uint64_t state_;
};

}  // namespace engine
