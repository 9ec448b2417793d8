// Warns a lord who is under truce that going out to the territory war ends it.
#pragma once

#include "screens/common/confirm_box.h"
#include "screens/common/screen.h"

namespace screens::entry {

class TruceWarning : public ConfirmBox {
 public:
  explicit TruceWarning(Screen& hub);

 private:
  void OutSIsPressed();
  void OutXIsPressed();

  Screen& hub_;
};

}  // namespace screens::entry
