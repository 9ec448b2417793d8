// The six interior orders: their column of names, and the picture and the words of the one that is chosen.
#pragma once

#include <optional>

#include "screens/common/toolkit.h"
#include "screens/common/winnings.h"

namespace screens::shop {

// Add it to the screen at the origin.
class OrderBoard : public Node {
 public:
  OrderBoard();

  // The order whose name lies under a tap.
  static std::optional<int> slotAt(Point at);

  int slot() const { return order_slot_; }
  // What the card takes a prize of the chosen order for.
  RewardKind prizeKind() const;
  void choose(int slot);

 private:
  int order_slot_ = 0;
  Sprite& marker_ = addSprite("", {0, 0, 2});
  Sprite& picture_ = addSprite("", {291, 382, 3});
  Sprite& title_ = addSprite("", {292, 545, 4});
  Label& description_ = addLabel("", {.size = 18, .color = {175, 250, 255}}, {295, 210, 4});
};

}  // namespace screens::shop
