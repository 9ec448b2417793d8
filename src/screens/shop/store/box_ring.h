// The twelve prizes of an open box, round the mark of its prayer.
#pragma once

#include "core/rules/shop.h"
#include "screens/common/prize_ring.h"

namespace screens::shop {

class BoxRing : public PrizeRing {
 public:
  static constexpr float kButtonY = -106;
  static constexpr Zone kPrayerIcon{.left = 190, .right = 300, .top = 340, .bottom = 450};

  BoxRing(core::Box box, Callback on_draw);

  // The prizes and the prayer, as the last reply gave them.
  void refresh();
  void showStone(int32_t stone);

 private:
  Sprite& prayer_icon_;
};

}  // namespace screens::shop
