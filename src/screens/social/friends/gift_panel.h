// Treasures for a sworn brother: the closer he is, the more power he lends.
#pragma once

#include <optional>

#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::social {

class GiftPanel : public Panel {
 public:
  GiftPanel(Screen& screen, const core::Name& brother, const Callback& close);

  // Shows the values of the last reply. The choice stays.
  void overtures();
  void onScreenTap(Point at) override;

 private:
  void addTreasure(int treasure);
  bool hasChosenOwned() const;
  void UpIsPressed1();

  Screen& screen_;
  core::Name brother_;
  Node& values_ = add({0, 0, 1});
  std::optional<int> gift_sel_;  // from 0
};

}  // namespace screens::social
