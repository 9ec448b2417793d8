// The server's luck. The same seed gives the same throws, with any standard library.
#pragma once

#include <cstdint>
#include <iterator>

namespace practice {

class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}

  // 0 to count - 1; 0 when there is nothing to choose from.
  int below(int64_t count) {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    return count > 0 ? static_cast<int>((state_ >> 33) % count) : 0;
  }
  int between(int least, int most) { return least + below(most - least + 1); }
  bool percent(int chance) { return below(100) < chance; }

  // One of the choices, of which there must be one at least.
  auto pick(const auto& choices) { return std::data(choices)[below(std::ssize(choices))]; }

 private:
  uint64_t state_;
};

}  // namespace practice
