/*
 * Keeps pushed texts in order and shows the front one, which advance() fades in, holds, fades out
 * and then drops.
 */
#include "host/toast_queue.h"

#include <algorithm>

namespace host {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kHoldSeconds = 2;
constexpr float kShortestHoldSeconds = 0.6f;

}  // namespace

void ToastQueue::push(std::string text) {
  if (text.empty()) return;
  if (texts_.empty() || texts_.back() != text) {
    texts_.push_back(std::move(text));
  } else if (texts_.size() == 1) {
    // Only the hold starts over, so a toast already fading out rises again from its present
    // strength.
    age_ = 0;
  }
}

void ToastQueue::advance(float seconds) {
  if (texts_.empty()) return;
  age_ += seconds;
  const bool leaving = age_ > holdTime();
  strength_ = std::clamp(strength_ + (leaving ? -seconds : seconds) / kFadeSeconds, 0.0f, 1.0f);
  if (leaving && strength_ == 0) {
    texts_.pop_front();
    age_ = 0;
  }
}

// Two or more that wait share the time of one.
float ToastQueue::holdTime() const {
  // One or two texts give 2 s each, three give 1 s, and five or more the 0.6 s floor.
  const auto waiting = std::max<std::size_t>(texts_.size() - 1, 1);
  return std::max(kHoldSeconds / static_cast<float>(waiting), kShortestHoldSeconds);
}

}  // namespace host
