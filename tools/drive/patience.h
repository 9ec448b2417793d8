// Virtual time runs thousands of times faster than real time, so a zone in another process would always
// answer too late. This holds the clock for a moment whenever the client has sent something.
#pragma once

#include <chrono>
#include <cstdint>

namespace core {
class CGameSocket;
}

namespace drive {

class Patience {
 public:
  // After each step. A zone that stays silent is waited for less and less, until it answers in time again.
  void awaitAnswer(const core::CGameSocket& zone);

  // After each step, while a page is on its way; likewise.
  void awaitPages();

  // Counts real time that went into waiting elsewhere.
  void spend(std::chrono::steady_clock::duration waited) { spent_ += waited; }

  // All the real time that has gone into waiting.
  std::chrono::steady_clock::duration spent() const { return spent_; }

 private:
  static constexpr std::chrono::milliseconds kMost{80};
  static constexpr std::chrono::milliseconds kLeast{2};

  std::chrono::milliseconds limit_ = kMost;
  std::chrono::milliseconds page_limit_ = kMost;
  std::chrono::steady_clock::duration spent_{};
  uint64_t bytes_sent_ = 0;
};

}  // namespace drive
