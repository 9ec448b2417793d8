// The five collection rewards, and the claiming of them.
#pragma once

#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::army {

// Shows `getgift` as it is when the panel is made. Its children are placed as on the screen.
class RewardsPanel : public Menu {
 public:
  RewardsPanel(Screen& bag, Callback close);

 private:
  void addRow(int n);
  void claim(int n, CaptionedButton& button);

  Screen& bag_;
};

}  // namespace screens::army
