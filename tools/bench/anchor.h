// The least that a frame can cost: one opaque copy of a whole 480 × 800 picture, and its present, on a
// software renderer of its own. It is SDL's own code alone, so it does not move with the engine.
#pragma once

#include <memory>

namespace bench {

class WholeFrameCopy {
 public:
  WholeFrameCopy();
  WholeFrameCopy(const WholeFrameCopy&) = delete;
  WholeFrameCopy& operator=(const WholeFrameCopy&) = delete;
  ~WholeFrameCopy();

  // One copy and present.
  double milliseconds();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace bench
