// What stands still over the trail: the signs, the die with its price, and the counters.
#pragma once

#include "screens/common/toolkit.h"

namespace screens::events {

class ClimbControls : public Node {
 public:
  static constexpr int kRollPrice = 8;

  ClimbControls();

  // The price shows only when no free roll is left.
  void showPrice();
  void showFreeRolls();
  void showTile(int tile);
  void showFace(int pips);

 private:
  Node& price_ = add({0, 0, 1});
  Sprite& die_ = addSprite("Thing/sz1.png", {435, 45});
  Sprite& full_ = addSprite("Thing/m10.png", {97, 32, 1});
  AtlasLabel& rolls_ = addAtlas("", font::kCounter, {61, 32, 1, anchor::kCentre});
  AtlasLabel& tile_ = addAtlas("", font::kPower, {61, 91, 1, anchor::kCentre});
};

}  // namespace screens::events
