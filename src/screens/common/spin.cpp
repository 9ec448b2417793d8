/*
 * Moves the highlight one slot at a time, and slows it down towards the winner.
 */
#include "screens/common/spin.h"

#include <algorithm>

namespace screens {
namespace {

constexpr int kSlowSteps = 8;

}  // namespace

Spin::Spin(int start) : pos_(std::clamp(start, 0, kRingSlots - 1)) {}

void Spin::runFree() { pos_ = (pos_ + 1) % kRingSlots; }

Spin::Tick Spin::runOut(int winner, int& countdown) {
  if (winner < 0 || winner >= kRingSlots) return Tick::Stopped;
  if (++speed_ < speed2_) return Tick::Waited;
  // The long wait tells the final stop from a quick pass over the winner.
  if (pos_ == winner && speed_ >= kSlowSteps) return Tick::Stopped;

  runFree();
  speed_ = -1;
  if (countdown > winner) --countdown;
  // For winner 3, slowing begins on slot 7, since (7 + 8) % 12 = 3.
  if (countdown <= winner && (pos_ + kSlowSteps) % kRingSlots == winner) slowspeed_ = true;
  if (slowspeed_) ++speed2_;
  return Tick::Stepped;
}

}  // namespace screens
