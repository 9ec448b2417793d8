// The six packages of ingots that are paid for through the host. The server credits them.
#pragma once

#include "core/rules/shop.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::shop {

class RechargePage : public Panel {
 public:
  RechargePage(Screen& screen, Callback close);

  // A package that has been bought loses its first-time mark for good.
  void show();

  bool paying() const { return pay_pending_; }
  // Asks the host, on every tick, how the payment has ended.
  void poll();

 private:
  void addPackage(int index);
  void BuyIsPressed(int amount);

  Screen& screen_;
  std::array<Ref<Sprite>, core::kRechargeAmounts.size()> first_time_marks_;
  bool pay_pending_ = false;
};

}  // namespace screens::shop
