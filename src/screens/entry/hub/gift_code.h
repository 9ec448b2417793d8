// Redeeming a gift code: the box that it is typed into, and the rewards that it brought.
#pragma once

#include "engine/input_box.h"
#include "screens/entry/hub/hub_panel.h"

namespace screens::entry {

class GiftCodeInput : public HubPanel {
 public:
  explicit GiftCodeInput(Screen& screen);

  void onBackKey() override { CancelIsPressed(); }

 private:
  void SureIsPressed();

  InputBox& cdkbox;
};

// Tells how the server has judged a code. True if it was redeemed.
bool reportGiftCode();

class GiftCodeResult : public HubPanel {
 public:
  explicit GiftCodeResult(Screen& screen);

  void onBackKey() override { CancelIsPressed(); }
};

}  // namespace screens::entry
