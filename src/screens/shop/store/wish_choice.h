// Check boxes over the ring, with which the lord marks the prize that he prays for.
#pragma once

#include <optional>

#include "screens/common/panel.h"

namespace screens::shop {

// The slot of the ring under a point in view coordinates.
std::optional<int> ringSlotAt(Point at);

class WishChoice : public Panel {
 public:
  explicit WishChoice(Callback confirm);

  void tap(Point at);
  std::optional<int> slot() const { return wish_slot_; }

 private:
  std::optional<int> wish_slot_;
  Ref<Sprite> mark_;
};

}  // namespace screens::shop
