// How the highlight runs round the ring of twelve prizes, and comes to rest on the one that the server chose.
#pragma once

namespace screens {

constexpr int kRingSlots = 12;

class Spin {
 public:
  enum class Tick { Waited, Stepped, Stopped };

  explicit Spin(int start);

  int pos() const { return pos_; }

  // One tick while the server has not answered.
  void runFree();

  // One tick once it has. The pace is kept until `countdown`, lowered by each step, has come down to
  // `winner`; then each of the last eight steps takes a tick longer. A winner that is not on the ring stops
  // it at once.
  Tick runOut(int winner, int& countdown);

 private:
  int pos_;
  int speed_ = -1;  // ticks since the last step, less one
  int speed2_ = 0;  // ticks that a step takes, less one
  bool slowspeed_ = false;
};

}  // namespace screens
