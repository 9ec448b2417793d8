// Asks whether to attack although that ends the lord's own truce.
#pragma once

#include "screens/common/confirm_box.h"

namespace screens::conquest {

class TrucePanel : public ConfirmBox {
 public:
  TrucePanel(int seconds_left, Callback attack, Callback close);
};

}  // namespace screens::conquest
