// The six packages of ingots that are paid for through the host. The server credits them.
#pragma once

#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::shop {

class RechargePage : public Panel {
 public:
  RechargePage(Screen& screen, Callback close);

  bool paying() const { return pay_pending_; }
  // Asks the host, on every tick, how the payment has ended.
  void poll();

 private:
  void addPackage(int index);
  void BuyIsPressed(int amount);

  Screen& screen_;
  bool pay_pending_ = false;
};

}  // namespace screens::shop
