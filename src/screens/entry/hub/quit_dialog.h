// Asks whether the player really wants to leave the game.
#pragma once

#include "screens/common/confirm_box.h"
#include "screens/common/screen.h"

namespace screens::entry {

class QuitDialog : public ConfirmBox {
 public:
  explicit QuitDialog(Screen& hub);

 private:
  static void SureIsPressed();
  void CancelIsPressed();

  Screen& hub_;
};

}  // namespace screens::entry
